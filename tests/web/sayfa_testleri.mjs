// The page as phones, other displays, controllers, portals and offline visits meet it, each
// on a page of its own after tarayici_testi.mjs's walk (whose helpers it is handed):
// touch play on an emulated phone in landscape up to level 2, the notice in portrait, the
// knight's walking speed under 30 Hz and 144 Hz animation frames, a mocked standard
// gamepad, a remembered full screen and a portal's frame that may not go full screen, and
// an offline reload.
const TELEFON = { width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };
const TELEFON_DIK = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: false };
// The knight walks 5 px a step, 60 steps a second.
const YURUME_PX_S = 300;

export async function sayfaTestleri(t) {
  const { tarayici, adres, sayfaAc, adim, bekle, basarisiz, uyku, olcum, sayfayiKullan } = t;
  const { baslikEkrani, oyunEkrani, sovalyeGorunur, bolumSonuIleri, soruEkrani, satirdaIlkX, tuvalBoyutu } = t.ekran;
  const { GOVDE } = t.renkler;
  let sayfa = null;
  async function ac(gorunum, hazirlik, etkinlesmeden = false) {
    if (sayfa) await sayfa.close();
    sayfa = await sayfaAc();
    sayfayiKullan(sayfa);
    if (gorunum) await sayfa.setViewport(gorunum);
    if (hazirlik) await sayfa.evaluateOnNewDocument(...hazirlik);
    await sayfa.goto(adres, { waitUntil: "domcontentloaded" });
    // puppeteer's evaluate runs as a user's gesture, which would let the page go full
    // screen: a visit nobody has touched yet is watched through the protocol alone.
    if (etkinlesmeden) {
      const cdp = await sayfa.createCDPSession();
      const son = Date.now() + 30000;
      for (;;) {
        const r = await cdp.send("Runtime.evaluate", { returnByValue: true, expression: `(() => {
          if (!window.Module || !Module.calledRun) return false;
          const d = document.getElementById("canvas").getContext("2d").getImageData(5, 505, 1, 1).data;
          return d[0] === 135 && d[1] === 206 && d[2] === 250; })()` });
        if (r.result.value) break;
        if (Date.now() > son) await basarisiz("dokunulmamış sayfada başlık gelmedi");
        await uyku(50);
      }
      await uyku(300);
      await cdp.detach();
    }
    await bekle("başlık ekranı", baslikEkrani);
    return sayfa;
  }
  const gorunur = (secici) => sayfa.$eval(secici, (el) => getComputedStyle(el).display !== "none");

  // ---- touch: real touch points through the browser's input, several at once
  adim("telefon, yatay: dokunma düğmeleri, tuval kesilmeden ekranda");
  await ac(TELEFON);
  const cdp = await sayfa.createCDPSession();
  const parmaklar = new Map();  // id -> point
  const dokunus = (tur) => cdp.send("Input.dispatchTouchEvent",
    { type: tur, touchPoints: [...parmaklar.entries()].map(([id, [x, y]]) => ({ x, y, id })) });
  async function bas(id, [x, y]) {
    parmaklar.set(id, [x, y]);
    await dokunus("touchStart");
  }
  async function kaldir(id) {
    parmaklar.delete(id);
    await dokunus("touchEnd");
  }
  async function dokun(nokta) {
    await bas(9, nokta);
    await uyku(60);
    await kaldir(9);
  }
  async function dugmeYeri(ad) {
    const k = await sayfa.$(`#dokunma [aria-label="${ad}"]`);
    if (!k) await basarisiz(`"${ad}" adlı dokunma düğmesi yok`);
    const b = await k.boundingBox();
    if (!b) await basarisiz(`"${ad}" görünmüyor`);
    return [b.x + b.width / 2, b.y + b.height / 2];
  }
  // A point of the game's frame (canvas pixels) where the page shows it.
  async function tuvalNoktasi(x, y) {
    return sayfa.evaluate((x, y) => {
      const c = document.getElementById("canvas");
      const r = c.getBoundingClientRect();
      return [r.left + x * r.width / c.width, r.top + y * r.height / c.height];
    }, x, y);
  }
  {
    const d = await sayfa.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      const dugmeler = [...document.querySelectorAll("#dokunma > .kume button")].map((b) => {
        const k = b.getBoundingClientRect();
        return [b.getAttribute("aria-label"), k.width, k.height];
      });
      return { tuval: [r.left, r.top, r.right, r.bottom], pencere: [innerWidth, innerHeight], dugmeler };
    });
    console.log(`   tuval ${d.tuval.map(Math.round).join(",")} pencere ${d.pencere.join("x")}`);
    const [sol, ust, sag, alt] = d.tuval;
    if (sol < -0.5 || ust < -0.5 || sag > d.pencere[0] + 0.5 || alt > d.pencere[1] + 0.5)
      await basarisiz(`tuval pencereden taşıyor: ${d.tuval.join(",")}`);
    if (alt - ust < d.pencere[1] - 1 && sag - sol < d.pencere[0] - 1) await basarisiz("tuval ekranı doldurmuyor");
    for (const [ad, g, h] of d.dugmeler) if (g < 44 || h < 44) await basarisiz(`"${ad}" ${g}x${h} CSS px, 44'ten küçük`);
    for (const ad of ["Hareket (sağ)", "Zıplama", "Kılıç Saldırısı", "Kalkan", "Hamle", "Duraklat", "Özel Silahlar"])
      await dugmeYeri(ad);
  }

  adim("dokunma: başlığa dokunmak başlatır; sağa yürür, yürürken kılıç (iki parmak)");
  await dokun(await tuvalNoktasi(600, 300));
  await bekle("bölüm 1 ve şövalye", sovalyeGorunur);
  {
    const x0 = await satirdaIlkX(560, GOVDE);
    await bas(1, await dugmeYeri("Hareket (sağ)"));
    await uyku(400);
    const x1 = await satirdaIlkX(560, GOVDE);
    await bas(2, await dugmeYeri("Kılıç Saldırısı"));
    await uyku(300);
    await kaldir(2);
    await uyku(100);
    const x2 = await satirdaIlkX(560, GOVDE);
    await kaldir(1);
    console.log(`   şövalye x ${x0} -> ${x1} -> ${x2}`);
    if (!(x1 > x0 + 20)) await basarisiz(`sağa basılıyken şövalye yürümedi (${x0} -> ${x1})`);
    if (!(x2 > x1 + 20)) await basarisiz(`kılıç için ikinci parmak basınca yürüyüş durdu (${x1} -> ${x2})`);
    await uyku(200);
    const x3 = await satirdaIlkX(560, GOVDE);
    await uyku(200);
    if ((await satirdaIlkX(560, GOVDE)) !== x3) await basarisiz("parmaklar kalkınca şövalye durmadı");
  }

  adim("dokunma: özel silahlar açılır, Nükleer Bomba: bölüm kazanıldı; ekrandaki düğme");
  await dokun(await dugmeYeri("Özel Silahlar"));
  await bekle("özel silahlar açık", () => gorunur("#menu"));
  await dokun(await dugmeYeri("Nükleer Bomba"));
  await bekle("bölüm sonu ekranı", bolumSonuIleri);
  await dokun(await dugmeYeri("Özel Silahlar"));
  await dokun(await tuvalNoktasi(480, 470));

  adim("dokunma: soruya cevap dokunarak verilir; bölüm 2");
  {
    let satir = 0;
    const son = Date.now() + 60000;
    while (!(await oyunEkrani())) {
      if (Date.now() > son) await basarisiz("soruların ardından bölüm 2 gelmedi");
      if (await soruEkrani()) {
        // Rows A to D, 40 px apart from y 200; a wrong one leaves the question up.
        await dokun(await tuvalNoktasi(300, 215 + 40 * (satir++ % 4)));
        await uyku(250);
      } else {
        await uyku(100);
      }
    }
    if (satir === 0) await basarisiz("soru ekranı hiç görülmedi");
    console.log(`   ${satir} dokunuşla bölüm 2`);
  }

  adim("telefon, dik: \"Telefonu yan çevirin\"");
  await sayfa.setViewport(TELEFON_DIK);
  await bekle("yan çevirme uyarısı", async () => (await gorunur("#cevir")) &&
    (await sayfa.$eval("#cevir", (el) => el.textContent.trim())) === "Telefonu yan çevirin");
  await cdp.detach();

  // ---- other display rates: the browser's animation frames at 30 and 144 Hz
  // A stand-in requestAnimationFrame on the display's beat. The knight's place is read at
  // each beat, before the game's turn; a beat that came late (the machine busy with other
  // work, not the game's clock) spoils that walk, which is walked again, up to four times.
  for (const hz of [30, 144]) {
    adim(`${hz} Hz animasyon kareleri: şövalye saniyede ${YURUME_PX_S} px yürür`);
    await ac(null, [(periyot, govde) => {
      const bekleyen = new Map();
      let no = 0, hedef = performance.now();
      window.velkaranYuruyus = { ornekler: null, gec: 0 };
      window.requestAnimationFrame = (f) => { bekleyen.set(++no, f); return no; };
      window.cancelAnimationFrame = (n) => { bekleyen.delete(n); };
      (function vur() {
        const simdi = performance.now();
        const y = window.velkaranYuruyus;
        // The game's clock lets a stall of four steps (67 ms) go before it starts afresh.
        if (simdi - hedef > 40) ++y.gec;
        // A display's frames carry the time of their beat, not of the moment they ran.
        const an = simdi - hedef > 4 * periyot ? simdi : hedef;
        hedef = an + periyot;
        if (y.ornekler) {
          const c = document.getElementById("canvas");
          const d = c.getContext("2d").getImageData(0, 560, c.width, 1).data;
          for (let x = 0; x < c.width; ++x)
            if (d[4 * x] === govde[0] && d[4 * x + 1] === govde[1] && d[4 * x + 2] === govde[2]) {
              y.ornekler.push([an, x]);
              break;
            }
        }
        const sira = [...bekleyen.values()];
        bekleyen.clear();
        for (const f of sira) f(an);
        setTimeout(vur, Math.max(0, hedef - performance.now()));
      })();
    }, 1000 / hz, GOVDE]);
    let hiz = 0, gecerli = false;
    for (let deneme = 1; deneme <= 4 && !gecerli; ++deneme) {
      await sayfa.focus("#canvas");
      await sayfa.keyboard.press("Enter", { delay: 40 });
      await bekle("bölüm 1 ve şövalye", sovalyeGorunur);
      await uyku(300);  // landed
      await sayfa.evaluate(() => { window.velkaranYuruyus.ornekler = []; window.velkaranYuruyus.gec = 0; });
      await sayfa.keyboard.down("ArrowRight");
      await uyku(1500);
      const { ornekler, gec } = await sayfa.evaluate(() => {
        const y = window.velkaranYuruyus;
        const r = { ornekler: y.ornekler, gec: y.gec };
        y.ornekler = null;
        return r;
      });
      await sayfa.keyboard.up("ArrowRight");
      // From the first step to the last, while the knight still walked.
      const yuruyen = ornekler.filter(([, x], i) => i > 0 && x > ornekler[0][1] && x < 900);
      if (yuruyen.length < 20) await basarisiz(`şövalye yürümedi (${yuruyen.length} örnek)`);
      const ort = (a) => a.reduce((t, v) => t + v, 0) / a.length;
      const tler = yuruyen.map(([t]) => t), xler = yuruyen.map(([, x]) => x);
      const [to, xo] = [ort(tler), ort(xler)];
      hiz = 1000 * tler.reduce((t, tt, i) => t + (tt - to) * (xler[i] - xo), 0) / tler.reduce((t, tt) => t + (tt - to) ** 2, 0);
      gecerli = gec === 0 && Math.abs(hiz - YURUME_PX_S) <= 0.02 * YURUME_PX_S;
      console.log(`   ${hiz.toFixed(1)} px/s (${yuruyen.length} örnek${gec ? `; ${gec} kare geç geldi` : ""})`);
      if (!gecerli) {
        await sayfa.keyboard.press("Escape", { delay: 40 });
        await bekle("başlık ekranı", baslikEkrani);
      }
    }
    // A clock that steps wrongly misses every time (one step a frame at 30 Hz is half the
    // speed, one a frame at 144 Hz more than twice it); a machine busy with other builds
    // may spoil one walk.
    if (!gecerli) await basarisiz(`${hz} Hz: dört yürüyüşte de ${YURUME_PX_S} px/s'nin %2'si tutmadı (son: ${hiz.toFixed(1)} px/s)`);
    (olcum.yurume_px_s ||= {})[hz] = +hiz.toFixed(1);
  }

  // ---- a standard gamepad, announced by its first press as browsers do
  adim("kumanda: A başlığı başlatır, sağ çubuğun ilk itişi bombayı atar; kare başına en çok bir okuma");
  await ac(null, [() => {
    const tuslar = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const eksenler = [0, 0, 0, 0];
    let gorundu = false, zaman = 1;
    window.velkaranKumanda = { okuma: 0 };
    const anlik = () => ({ id: "Sahte kumanda (STANDARD GAMEPAD)", index: 0, mapping: "standard", connected: true,
      timestamp: zaman, axes: eksenler.slice(), buttons: tuslar.map((b) => ({ ...b })) });
    Object.defineProperty(navigator, "getGamepads", { configurable: true, writable: true, value: () => {
      ++window.velkaranKumanda.okuma;
      return [gorundu ? anlik() : null, null, null, null];
    } });
    window.velkaranKumanda.dugme = (i, b) => { tuslar[i] = { pressed: b, touched: b, value: b ? 1 : 0 }; ++zaman; ilk(); };
    window.velkaranKumanda.eksen = (i, v) => { eksenler[i] = v; ++zaman; ilk(); };
    function ilk() {
      if (gorundu) return;
      gorundu = true;
      const e = new Event("gamepadconnected");
      Object.defineProperty(e, "gamepad", { value: anlik() });
      window.dispatchEvent(e);
    }
  }]);
  await sayfa.evaluate(() => window.velkaranKumanda.dugme(0, true));
  await bekle("A ile bölüm 1", oyunEkrani);
  await sayfa.evaluate(() => window.velkaranKumanda.dugme(0, false));
  await uyku(300);
  await sayfa.evaluate(() => window.velkaranKumanda.eksen(3, -1));
  await bekle("ilk itişte bomba: bölüm sonu", bolumSonuIleri);
  await sayfa.evaluate(() => window.velkaranKumanda.eksen(3, 0));
  {
    const [o0, t0] = await sayfa.evaluate(() => [window.velkaranKumanda.okuma, performance.now()]);
    await uyku(1000);
    const [o1, t1] = await sayfa.evaluate(() => [window.velkaranKumanda.okuma, performance.now()]);
    const saniyede = (o1 - o0) * 1000 / (t1 - t0);
    olcum.kumanda_okuma_saniyede = Math.round(saniyede);
    console.log(`   bölüm sonu ekranında saniyede ${saniyede.toFixed(0)} okuma`);
    if (saniyede > 66) await basarisiz(`kumanda saniyede ${saniyede.toFixed(0)} kez okunuyor, kare başına birden çok`);
  }

  // ---- full screen the page cannot have
  adim("hatırlanan tam ekran, izinsiz açılışta: oyun pencerede ve bütün, sayfa söyler");
  await ac(null);
  await sayfa.focus("#canvas");
  await sayfa.keyboard.press("F11", { delay: 40 });
  await bekle("tam ekranda başlık", async () => (await sayfa.evaluate(() => !!document.fullscreenElement)) &&
    (await tuvalBoyutu())[0] !== 1200);
  await uyku(500);  // the setting reaches the browser's storage
  await ac(null, null, true);  // this page closed in full screen; a new visit, no gesture yet
  {
    const [g, h] = await tuvalBoyutu();
    if (g !== 1200 || h !== 600 || !(await baslikEkrani())) await basarisiz(`tuval ${g}x${h}, başlık bütün değil`);
    if (!(await gorunur("#bilgi"))) await basarisiz("sayfa tam ekranın olmadığını söylemedi");
    console.log(`   ${await sayfa.$eval("#bilgi", (el) => el.textContent)}`);
  }
  adim("tam ekran izni olmayan bir çerçevede F11: oyun pencerede, bütün");
  {
    await sayfa.goto(adres + "cerceve.html", { waitUntil: "domcontentloaded" });
    const cerceve = await (await sayfa.waitForSelector("iframe")).contentFrame();
    const cerceveBaslik = () => cerceve.evaluate(() => {
      const c = document.getElementById("canvas");
      if (!c || c.width !== 1200 || c.height !== 600) return false;
      const d = c.getContext("2d").getImageData(5, 505, 1, 1).data;
      return d[0] === 135 && d[1] === 206 && d[2] === 250;
    }).catch(() => false);
    await bekle("çerçevede başlık", cerceveBaslik);
    await cerceve.focus("#canvas");
    await sayfa.keyboard.press("F11", { delay: 40 });
    await bekle("çerçevede uyarı", () => cerceve.$eval("#bilgi", (el) => getComputedStyle(el).display !== "none"));
    await uyku(300);
    if (!(await cerceveBaslik())) await basarisiz("çerçevede F11 başlığı 1200x600'den çıkardı");
  }

  // ---- offline: the first visits filled the service worker's cache
  adim("çevrimdışı: bir ziyaretten sonra sayfa ağsız açılır");
  await ac(null);
  await sayfa.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  sayfa.velkaranCevrimdisi = true;
  await sayfa.setOfflineMode(true);
  await sayfa.reload({ waitUntil: "domcontentloaded" });
  await bekle("ağsız başlık ekranı", baslikEkrani);
  await sayfa.setOfflineMode(false);
  await sayfa.close();
}
