// The page as phones, tablets, other displays, controllers, portals and offline visits meet
// it, each on a page of its own after tarayici_testi.mjs's walk (whose helpers it is
// handed): where the touch controls stand at three screen sizes, touch play on a clock the
// test moves itself (steps counted per animation frame, never against the wall clock),
// turning the phone, the page's own full screen, the layout editor, the knight's steps at
// 30 Hz and 144 Hz, a standard gamepad announced each way a browser announces one, a
// remembered full screen and a portal's frame that may not go full screen, the axe
// checks, and the first visit's downloads and an offline reload.
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";

const TELEFON = { width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };
const TELEFON_DIK = { ...TELEFON, width: 390, height: 844, isLandscape: false };
const KUCUK_TELEFON = { ...TELEFON, width: 740, height: 360 };
const TABLET = { ...TELEFON, width: 1180, height: 820 };
const TABLET_DIK = { ...TELEFON, width: 820, height: 1180, isLandscape: false };
// The knight walks 5 px a step.
const ADIM_PX = 5;

// The game's places no control may cover, in pixels of its 1200 x 600 frame, as the game
// makes them: the knight is made at (100, 400), 60 x 80, falls to the ground line (y 500)
// and hangs below it (level/seviye.cpp, knight/sovalye.cpp); the HUD's label at x 1050
// ("Büyücü Savaşı" from 1000), y 30, and its column from (30, 70) down past the food bar
// (level/hud.cpp); each boss where boss_olustur makes it, with its life bar above
// (enemies/dusmanlar.cpp and the classes' sizes).
const KORUNAN = [
  ["şövalyenin başlangıcı", 100, 400, 60, 180],
  ["HUD etiketi", 1000, 25, 200, 35],
  ["HUD sütunu", 30, 60, 430, 260],
  ["Bölüm 1: Kraliçe Örümcek", 950, 385, 120, 115],
  ["Bölüm 2: Kızıl Ejderha", 900, 130, 150, 140],
  ["Bölüm 3: Çöl Fırtınası İfriti", 850, 144, 140, 126],
  ["Bölüm 4: Yabani Orman Şamanı", 800, 342, 160, 148],
];

// A clock the test moves: requestAnimationFrame and performance.now answer to it alone, so
// what the game does in a frame is the same on a quiet machine and on a busy one. Run in
// the page before its scripts.
function sanalSaat() {
  let simdi = performance.now();
  const bekleyen = new Map();
  let no = 0;
  performance.now = () => simdi;
  window.requestAnimationFrame = (f) => { bekleyen.set(++no, f); return no; };
  window.cancelAnimationFrame = (n) => { bekleyen.delete(n); };
  const bekle = (ms) => new Promise((t) => setTimeout(t, ms));
  window.velkaranSaat = {
    // One display frame after `periyot` ms: the frames asked for run, then the game has
    // finished its steps once it asks for the next frame (or, waiting for input, does not).
    async kare(periyot) {
      simdi += periyot;
      const sira = [...bekleyen.values()];
      bekleyen.clear();
      for (const f of sira) f(simdi);
      for (let i = 0; i < 200 && bekleyen.size === 0; ++i) await bekle(1);
    },
    // The knight's box on the canvas: its white-gold figure's extent, or null.
    sovalye() {
      const c = document.getElementById("canvas");
      const d = Module.velkaranPikseller(0, 0, c.width, c.height);
      let x0 = -1, y0 = -1;
      for (let i = 0, p = 0; i < d.length; i += 4, ++p)
        if (d[i] === 245 && d[i + 1] === 245 && d[i + 2] === 220) {
          const x = p % c.width, y = (p - x) / c.width;
          if (x0 < 0 || x < x0) x0 = x;
          if (y0 < 0 || y < y0) y0 = y;
        }
      return x0 < 0 ? null : [x0, y0];
    },
  };
}

export async function sayfaTestleri(t) {
  const { tarayici, adres, sayfaAc, adim, bekle, basarisiz, uyku, olcum, sayfayiKullan, sunucu } = t;
  const { baslikEkrani, oyunEkrani, sovalyeGorunur, bolumSonuIleri, soruEkrani, gecisEkrani, devamSatiri, tuvalBoyutu } = t.ekran;
  let sayfa = null;
  async function ac(gorunum, hazirliklar = [], etkinlesmeden = false, baglam = tarayici) {
    if (sayfa) await sayfa.close();
    sayfa = await sayfaAc(baglam);
    sayfayiKullan(sayfa);
    if (gorunum) await sayfa.setViewport(gorunum);
    for (const h of hazirliklar) await sayfa.evaluateOnNewDocument(...h);
    await sayfa.goto(adres, { waitUntil: "domcontentloaded" });
    // puppeteer's evaluate runs as a user's gesture, which would let the page go full
    // screen: a visit nobody has touched yet is watched through the protocol alone.
    if (etkinlesmeden) {
      const cdp = await sayfa.createCDPSession();
      const son = Date.now() + 30000;
      for (;;) {
        const r = await cdp.send("Runtime.evaluate", { returnByValue: true, expression: `(() => {
          if (!window.Module || !Module.velkaranPikseller) return false;
          const d = Module.velkaranPikseller(5, 505, 1, 1);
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
  const gorunur = (secici) => sayfa.$eval(secici, (el) => getComputedStyle(el).display !== "none" && !el.hidden);
  const sahne = () => sayfa.evaluate(() => Module._velkaran_sahne());

  // Real touch points through the browser's input, several at once. Input.dispatchTouchEvent's
  // touchEnd lists the fingers that are lifted; the others stay down.
  let cdp = null;
  async function dokunmayaBaslat() {
    cdp = await sayfa.createCDPSession();
  }
  const parmaklar = new Map();  // id -> point
  async function bas(id, [x, y]) {
    parmaklar.set(id, [x, y]);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
      touchPoints: [...parmaklar.entries()].map(([i, [px, py]]) => ({ x: px, y: py, id: i })) });
  }
  async function kaydir(id, [x, y]) {
    parmaklar.set(id, [x, y]);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove",
      touchPoints: [...parmaklar.entries()].map(([i, [px, py]]) => ({ x: px, y: py, id: i })) });
  }
  async function kaldir(id) {
    const [x, y] = parmaklar.get(id);
    parmaklar.delete(id);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [{ x, y, id }] });
  }
  async function dokun(nokta) {
    await bas(9, nokta);
    await uyku(60);
    await kaldir(9);
  }
  // The middle of a control named so (its accessible name: its label, or what it shows).
  async function dugmeYeri(ad) {
    const b = await sayfa.evaluate((ad) => {
      const d = [...document.querySelectorAll("#dokunma button, #cevir")]
        .find((d) => (d.getAttribute("aria-label") || d.textContent.trim()) === ad);
      if (!d || d.hidden || getComputedStyle(d).display === "none") return null;
      const k = d.getBoundingClientRect();
      return [k.x + k.width / 2, k.y + k.height / 2];
    }, ad);
    if (!b) await basarisiz(`"${ad}" adlı dokunma düğmesi görünmüyor`);
    return b;
  }
  // A point of the game's frame (canvas pixels) where the page shows it.
  const tuvalNoktasi = (x, y) => sayfa.evaluate((x, y) => {
    const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect();
    return [r.left + x * r.width / c.width, r.top + y * r.height / c.height];
  }, x, y);
  const kare = (periyot, n = 1) => sayfa.evaluate(async (periyot, n) => {
    for (let i = 0; i < n; ++i) await window.velkaranSaat.kare(periyot);
  }, periyot, n);
  // Frames one by one, the knight's box after each.
  const kareler = (periyot, n) => sayfa.evaluate(async (periyot, n) => {
    const yerler = [];
    for (let i = 0; i < n; ++i) {
      await window.velkaranSaat.kare(periyot);
      yerler.push(window.velkaranSaat.sovalye());
    }
    return yerler;
  }, periyot, n);
  const adimlar = (yerler, onceki) => yerler.map((p, i) => ((p[0] - (i ? yerler[i - 1] : onceki)[0]) / ADIM_PX));

  // ---- where the controls stand
  for (const gorunum of [TELEFON, KUCUK_TELEFON, TABLET, TABLET_DIK]) {
    adim(`${gorunum.width}x${gorunum.height}: dokunma düğmeleri şövalyenin başlangıcını, HUD'u, hiçbir boss'un yerini örtmez`);
    await ac(gorunum);
    const d = await sayfa.evaluate(() => {
      const c = document.getElementById("canvas");
      const r = c.getBoundingClientRect();
      const olcek = c.width / r.width;
      const dugmeler = [...document.querySelectorAll("#dokunma > button")].filter((b) => !b.hidden &&
        getComputedStyle(b).display !== "none").map((b) => {
        const k = b.getBoundingClientRect();
        return { ad: b.getAttribute("aria-label") || b.textContent, css: [k.left, k.top, k.width, k.height],
          tuval: [(k.left - r.left) * olcek, (k.top - r.top) * olcek, k.width * olcek, k.height * olcek],
          saydam: Number(getComputedStyle(b).opacity) };
      });
      return { tuval: [r.left, r.top, r.right, r.bottom], pencere: [innerWidth, innerHeight], dugmeler,
        cevir: getComputedStyle(document.getElementById("cevir")).display !== "none" };
    });
    console.log(`   tuval ${d.tuval.map(Math.round).join(",")}, ${d.dugmeler.length} düğme`);
    const [sol, ust, sag, alt] = d.tuval;
    if (d.cevir) await basarisiz("yan çevirme uyarısı çıktı");
    if (sol < -0.5 || ust < -0.5 || sag > d.pencere[0] + 0.5 || alt > d.pencere[1] + 0.5)
      await basarisiz(`tuval pencereden taşıyor: ${d.tuval.join(",")}`);
    if (alt - ust < d.pencere[1] - 1 && sag - sol < d.pencere[0] - 1) await basarisiz("tuval ekranı doldurmuyor");
    if (gorunum === TABLET_DIK && sag - sol < 600) await basarisiz(`dik tablette tuval ${sag - sol} px geniş`);
    const adlar = d.dugmeler.map((b) => b.ad);
    for (const ad of ["Hareket (sol)", "Aşağı", "Hareket (sağ)", "Zıplama", "Kılıç Saldırısı", "Kalkan", "Hamle",
      "Kalkan Fırlatma", "Duraklat", "Menü"])
      if (!adlar.includes(ad)) await basarisiz(`"${ad}" görünmüyor`);
    if (!adlar.includes("Nükleer Bomba") && !adlar.includes("Özel Silahlar")) await basarisiz("özel silahlara yol yok");
    for (const b of d.dugmeler) {
      if (b.css[2] < 44 || b.css[3] < 44) await basarisiz(`"${b.ad}" ${b.css[2]}x${b.css[3]} CSS px, 44'ten küçük`);
      if (!(b.saydam < 1)) await basarisiz(`"${b.ad}" boştayken saydam değil`);
      const [x, y, g, h] = b.tuval;
      for (const [neresi, kx, ky, kg, kh] of KORUNAN)
        if (x < kx + kg && x + g > kx && y < ky + kh && y + h > ky)
          await basarisiz(`"${b.ad}" (${b.tuval.map(Math.round).join(",")}) ${neresi} yerini örtüyor`);
    }
  }

  // ---- touch play on the test's clock, 60 frames a second
  const KARE_60 = 1000 / 60;
  adim("dokunma: başlığa dokunmak başlatır; dokunuş sonraki adımda görülür, iki parmak yürüyüşü durdurmaz, 60 ms'lik ↑ zıplatır");
  await ac(TELEFON, [[sanalSaat]]);
  await dokunmayaBaslat();
  // The keys the page handed to the game, for the tap that must not reach the next screen.
  await sayfa.evaluate(() => {
    const asil = Module._velkaran_tus;
    window.velkaranTuslar = [];
    Module._velkaran_tus = (tus, basili) => { window.velkaranTuslar.push([tus, basili]); return asil(tus, basili); };
  });
  // On the line that asks for Return: the walk before reached level 2, and the line above,
  // "C : Devam (Bölüm 2)", would continue there.
  await dokun(await tuvalNoktasi(600, 420));
  for (let i = 0; i < 400 && !(await sovalyeGorunur()); ++i) await kare(KARE_60);
  if (!(await sovalyeGorunur())) await basarisiz("dokunuşla bölüm 1 başlamadı");
  await kare(KARE_60, 60);  // landed
  {
    const sag = await dugmeYeri("Hareket (sağ)"), kilic = await dugmeYeri("Kılıç Saldırısı");
    const [x0] = await sayfa.evaluate(() => window.velkaranSaat.sovalye());
    await bas(1, sag);
    const ilk = await kareler(KARE_60, 1);
    await bas(2, kilic);
    const iki = await kareler(KARE_60, 8);
    await kaldir(2);  // the sword's finger; the walking one stays
    const uc = await kareler(KARE_60, 8);
    await kaldir(1);
    const dort = await kareler(KARE_60, 4);
    const a = adimlar([...ilk, ...iki, ...uc, ...dort], [x0]);
    console.log(`   kare başına adım: ${a.join(" ")}`);
    if (a[0] !== 1) await basarisiz(`sağa dokunuştan sonraki karede ${a[0]} adım (1 olmalıydı)`);
    if (a.slice(0, 17).some((n) => n !== 1)) await basarisiz("ikinci parmak basılıp kalkarken yürüyüş bir karede durdu");
    if (a.slice(-3).some((n) => n !== 0)) await basarisiz("parmaklar kalkınca şövalye durmadı");
  }
  {
    const yukari = await dugmeYeri("Zıplama");
    const [, y0] = await sayfa.evaluate(() => window.velkaranSaat.sovalye());
    await bas(3, yukari);
    await kare(KARE_60, 3);  // 50 ms, the next frame lifts at 60
    await kaldir(3);
    const yerler = await kareler(KARE_60, 20);
    const enYuksek = Math.min(...yerler.map((p) => p[1]));
    console.log(`   60 ms'lik ↑: şövalye ${y0} -> ${enYuksek}`);
    if (!(enYuksek < y0 - 20)) await basarisiz("60 ms'lik ↑ dokunuşu zıplatmadı");
    await kare(KARE_60, 60);
  }

  // What the game does on input under the test's clock: frames run while it is awaited.
  const bekleKarede = (ne, kosul) => bekle(ne, async () => { await kare(KARE_60); return kosul(); });
  adim("telefon dik: oyun duraklar, \"Telefonu yan çevirin\"; geri çevirince yalnız bir dokunuş sürdürür");
  {
    await sayfa.setViewport(TELEFON_DIK);
    await bekle("yan çevirme uyarısı", async () => (await gorunur("#cevir")) &&
      (await sayfa.$eval("#cevir", (el) => el.textContent.trim())) === "Telefonu yan çevirin");
    await bekleKarede("dik tutulan telefonda oyun duraklar", async () => (await sahne()) === 4);
    await sayfa.setViewport(TELEFON);
    await bekle("\"Devam etmek için dokunun\"", async () =>
      (await sayfa.$eval("#cevir", (el) => el.textContent.trim())) === "Devam etmek için dokunun");
    await uyku(300);
    if ((await sahne()) !== 4) await basarisiz("geri çevirmek oyunu kendiliğinden sürdürdü");
    const [g, h] = await sayfa.evaluate(() => [document.documentElement.scrollWidth, innerWidth]);
    if (g > h) await basarisiz(`geri çevrilen sayfa ${g} px geniş, pencere ${h}`);
    await dokun(await dugmeYeri("Devam etmek için dokunun"));
    await bekleKarede("dokunuş oyunu sürdürür", async () => (await sahne()) === 1);
    if (await gorunur("#cevir")) await basarisiz("uyarı kalktı ama görünüyor");
  }

  adim("tam ekran menüden: oyun ve düğmeleri birlikte; ⏸ tam ekranda çalışır");
  {
    await dokun(await dugmeYeri("Menü"));
    await bekle("menü açık", () => gorunur("#menu"));
    await dokun(await dugmeYeri("Tam ekran"));
    await bekle("#oyun tam ekranda", () => sayfa.evaluate(() => document.fullscreenElement === document.getElementById("oyun")));
    if (await gorunur("#menu")) await basarisiz("menü tam ekrandan sonra açık kaldı");
    await uyku(200);
    await dokun(await dugmeYeri("Duraklat"));
    await bekleKarede("tam ekranda ⏸ oyunu duraklatır", async () => (await sahne()) === 4);
    // Paused, the control is ▶, as the pause box says.
    await bekle("⏸ duraklamada ▶ olur", async () =>
      (await sayfa.$eval('#dokunma [data-ad="duraklat"]', (b) => b.textContent.trim())) === "▶");
    await dokun(await dugmeYeri("Devam"));
    await bekleKarede("▶ oyunu sürdürür", async () => (await sahne()) === 1);
    if (!(await sayfa.$('#dokunma [aria-label="Duraklat"] .ikon-dur'))) await basarisiz("oyunda ⏸ geri gelmedi");
    await sayfa.evaluate(() => document.exitFullscreen());
    await bekle("tam ekrandan çıkıldı", () => sayfa.evaluate(() => !document.fullscreenElement));
  }
  adim("dokunma: özel silahlara tek dokunuş (★'dan Bomba'ya kaydırıp bırakmak ya da şeritteki Bomba): bölüm kazanılır");
  {
    const seritte = await sayfa.$eval('#dokunma [aria-label="Nükleer Bomba"]', (b) => !b.hidden);
    if (seritte) {
      await dokun(await dugmeYeri("Nükleer Bomba"));
    } else {
      await bas(4, await dugmeYeri("Özel Silahlar"));
      await bekle("silah şeridi açıldı", () => gorunur('#dokunma [aria-label="Nükleer Bomba"]'));
      if (!(await sovalyeGorunur())) await basarisiz("silah şeridi açıkken oyun görünmüyor");
      await kaydir(4, await dugmeYeri("Nükleer Bomba"));
      await kaldir(4);
    }
    for (let i = 0; i < 900 && !(await bolumSonuIleri()); i += 10) await kare(KARE_60, 10);
    if (!(await bolumSonuIleri())) await basarisiz("tek dokunuşla atılan bomba bölümü kazandırmadı");
    if (await gorunur('#dokunma [aria-label="Nükleer Bomba"]') && !seritte) await basarisiz("şerit kendiliğinden kapanmadı");
  }

  adim("dokunma: \"2 - SONRAKİ BÖLÜM\"e dokunmak soruyu açar ve ona cevap vermez");
  {
    await sayfa.evaluate(() => { window.velkaranTuslar = []; });
    await bas(5, await tuvalNoktasi(480, 470));
    await bekleKarede("soru ekranı", soruEkrani);
    await kaldir(5);
    await uyku(300);
    const tuslar = await sayfa.evaluate(() => window.velkaranTuslar);
    if (tuslar.some(([t]) => t >= 97 && t <= 100)) await basarisiz(`dokunuş soruya geçti: ${JSON.stringify(tuslar)}`);
    if (!(await soruEkrani())) await basarisiz("soru ekranı gitti");
  }
  await cdp.detach();

  adim("Düğme düzeni: sürüklenen Kılıç ve büyütülen düğmeler sayfanın deposunda kalır; varsayılana dön");
  {
    await ac(TELEFON);
    await dokunmayaBaslat();
    const kutu = () => sayfa.$eval('#dokunma [aria-label="Kılıç Saldırısı"]', (b) => {
      const k = b.getBoundingClientRect();
      return [Math.round(k.x), Math.round(k.y), Math.round(k.width)];
    });
    const ilk = await kutu();
    await dokun(await dugmeYeri("Menü"));
    await dokun(await dugmeYeri("Düğme düzeni"));
    await bekle("düzen paneli", () => gorunur("#duzen"));
    const [x, y] = await dugmeYeri("Kılıç Saldırısı");
    await bas(6, [x, y]);
    for (let i = 1; i <= 5; ++i) await kaydir(6, [x - 20 * i, y - 12 * i]);
    await kaldir(6);
    await sayfa.$eval("#duzen-boyut", (g) => { g.value = 120; g.dispatchEvent(new Event("input")); });
    await sayfa.click("#duzen-tamam");
    const sonra = await kutu();
    await sayfa.reload({ waitUntil: "domcontentloaded" });
    await bekle("başlık ekranı", baslikEkrani);
    const yeniden = await kutu();
    console.log(`   Kılıç ${ilk.join(",")} -> ${sonra.join(",")}, yeniden yüklenince ${yeniden.join(",")}`);
    if (!(sonra[0] < ilk[0] - 50 && sonra[1] < ilk[1] - 30 && sonra[2] > ilk[2])) await basarisiz("Kılıç taşınmadı ya da büyümedi");
    if (yeniden.join() !== sonra.join()) await basarisiz("düzen yeniden yüklemede kalmadı");
    await sayfa.evaluate(() => Module.velkaranDugmeDuzeni());
    await sayfa.click("#duzen-sifirla");
    await sayfa.click("#duzen-tamam");
    if ((await kutu()).join() !== ilk.join()) await basarisiz(`varsayılana dönmedi: ${(await kutu()).join(",")}`);
    await cdp.detach();
  }

  adim("dokunma: başlık \"Başlamak için dokunun\" der; ☰'den AYARLAR: satırlar en az 44 CSS px, dokunuş Sessiz'i açar, " +
    "kaydırmak listeyi kaydırır, Düğme düzeni paneli açar, Geri başlığa döner");
  {
    await ac(TELEFON);
    await dokunmayaBaslat();
    if (t.dokunmaBasligi) await t.dokunmaBasligi();
    await dokun(await dugmeYeri("Menü"));
    await dokun(await dugmeYeri("Ayarlar"));
    await bekle("ayarlar", async () => (await sahne()) === 5);
    // The play controls step aside (they would cover the last row and the hint); ☰ stays.
    await bekle("oyun düğmeleri AYARLAR'da gizli", async () => !(await gorunur('#dokunma [aria-label="Kılıç Saldırısı"]')));
    await dugmeYeri("Menü");
    // The chosen row (Müzik, first) is white from its top to its foot, left of its text.
    const secili = () => sayfa.evaluate(() => {
      const c = document.getElementById("canvas");
      const d = c.getContext("2d").getImageData(145, 0, 1, c.height).data;
      let ust = -1, alt = -1;
      for (let y = 100; y < c.height - 75; ++y) {
        if (d[4 * y] === 255 && d[4 * y + 1] === 255 && d[4 * y + 2] === 255) {
          if (ust < 0) ust = y;
          alt = y;
        } else if (ust >= 0) break;
      }
      return { ust, h: alt - ust + 3, olcek: c.getBoundingClientRect().width / c.width };
    });
    const ilk = await secili();
    const sh = ilk.h, css = sh * ilk.olcek;
    console.log(`   satır ${sh} px = ${css.toFixed(1)} CSS px`);
    if (ilk.ust < 0 || css < 44) await basarisiz(`AYARLAR'da satır ${css.toFixed(1)} CSS px, 44'ten kısa`);
    const satirOrtasi = (i, ust = ilk.ust) => ust + 2 + i * sh + sh / 2 - 2;
    await dokun(await tuvalNoktasi(300, satirOrtasi(2)));
    await bekle("Sessiz dosyada", async () => /^sessiz=1$/m.test(await t.ayarMetni()));
    // "Tam ekran" by a finger takes the game with its controls, never the canvas alone.
    await dokun(await tuvalNoktasi(300, satirOrtasi(3)));
    await bekle("#oyun tam ekranda", () => sayfa.evaluate(() => document.fullscreenElement === document.getElementById("oyun")));
    await sayfa.evaluate(() => document.exitFullscreen());
    await bekle("tam ekrandan çıkıldı", () => sayfa.evaluate(() => !document.fullscreenElement));
    await uyku(300);
    // A swipe up by some rows moves the list, and acts on none.
    const kaydirma = async (y0, y1) => {
      await bas(7, await tuvalNoktasi(300, y0));
      for (let i = 1; i <= 6; ++i) await kaydir(7, await tuvalNoktasi(300, y0 + (y1 - y0) * i / 6));
      await kaldir(7);
    };
    await kaydirma(480, 150);
    await bekle("liste kaydı", async () => (await secili()).ust < 0);
    if (!/^sessiz=1$/m.test(await t.ayarMetni())) await basarisiz("kaydırma bir satırı değiştirdi");
    // Within the list: the thumbs' row lies over the frame's foot, pause and ☰ over its top.
    for (let i = 0; i < 6; ++i) await kaydirma(490, 110);
    // At the end: the assists' rows, "İlerlemeyi sil", "Varsayılanlara dön", "Geri"; two
    // lines back (the "Yardım" heading and the layout editor's row), the editor's row is first.
    const gorunen = Math.floor((600 - 75 - 105) / sh);
    const listeUst = 105 - 2;
    await uyku(300);
    await kaydirma(150, 150 + 2 * sh);
    await uyku(300);
    await dokun(await tuvalNoktasi(300, satirOrtasi(0, listeUst)));
    await bekle("Düğme düzeni paneli", () => gorunur("#duzen"));
    await sayfa.click("#duzen-tamam");
    await kaydirma(490, 110);
    await uyku(300);
    await dokun(await tuvalNoktasi(300, satirOrtasi(gorunen - 1, listeUst)));
    await bekle("Geri ile başlık", async () => (await sahne()) === 0 && (await baslikEkrani()));
    await cdp.detach();
  }

  // ---- other display rates on the test's clock: steps per display frame
  for (const [hz, kuralAdi, kural] of [
    [30, "her karede iki adım", (a) => a.every((n) => n === 2)],
    [144, "144 karede 60 adım, bir karede en çok bir", (a) => a.every((n) => n === 0 || n === 1) &&
      Math.abs(a.reduce((s, n) => s + n, 0) - 60) <= 1],
  ]) {
    adim(`${hz} Hz animasyon kareleri: ${kuralAdi}`);
    const periyot = 1000 / hz;
    await ac(null, [[sanalSaat]]);
    await sayfa.focus("#canvas");
    await sayfa.keyboard.press("Enter");
    for (let i = 0; i < 400 && !(await sovalyeGorunur()); ++i) await kare(periyot);
    await kare(periyot, hz);  // landed
    await sayfa.keyboard.down("ArrowRight");
    await kare(periyot, 2);
    const [x0] = await sayfa.evaluate(() => window.velkaranSaat.sovalye());
    const a = adimlar(await kareler(periyot, hz === 30 ? 30 : 144), [x0]);
    await sayfa.keyboard.up("ArrowRight");
    console.log(`   ${a.length} karede ${a.reduce((s, n) => s + n, 0)} adım`);
    if (!kural(a)) await basarisiz(`${hz} Hz: ${a.join(" ")}`);
  }

  // ---- a standard gamepad, announced each way browsers announce one; each reading a
  // fresh snapshot, as getGamepads hands them out. The first push of the right stick up
  // must throw the bomb (one push only: a lost one would leave the level unwon).
  function sahteKumanda(yol) {
    const tuslar = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const eksenler = [0, 0, 0, 0];
    let takili = yol === "yuklenirken", zaman = 1;
    const anlik = () => ({ id: "Sahte kumanda (STANDARD GAMEPAD)", index: 0, mapping: "standard", connected: true,
      timestamp: zaman, axes: eksenler.slice(), buttons: tuslar.map((b) => ({ ...b })) });
    const duyur = () => {
      const e = new Event("gamepadconnected");
      Object.defineProperty(e, "gamepad", { value: anlik() });
      window.dispatchEvent(e);
    };
    window.velkaranKumanda = { okuma: 0 };
    Object.defineProperty(navigator, "getGamepads", { configurable: true, writable: true, value: () => {
      ++window.velkaranKumanda.okuma;
      return [takili ? anlik() : null, null, null, null];
    } });
    const degisti = () => {
      ++zaman;
      if (takili || yol !== "basinca") return;
      takili = true;
      duyur();
    };
    if (yol === "yuklenirken") window.addEventListener("load", duyur);
    window.velkaranKumanda.tak = () => { takili = true; duyur(); };
    window.velkaranKumanda.dugme = (i, b) => { tuslar[i] = { pressed: b, touched: b, value: b ? 1 : 0 }; degisti(); };
    window.velkaranKumanda.eksen = (i, v) => { eksenler[i] = v; degisti(); };
  }
  for (const yol of ["yuklenirken", "basinca", "sonradan"]) {
    adim(`kumanda (${{ yuklenirken: "yüklenirken vardı", basinca: "ilk basışta duyuruldu", sonradan: "sonradan takıldı" }[yol]}): ` +
      "A başlatır, sağ çubuğun ilk itişi bombayı atar");
    await ac(null, [[sahteKumanda, yol]]);
    const okumaOnce = await sayfa.evaluate(() => window.velkaranKumanda.okuma);
    if (yol !== "yuklenirken" && okumaOnce) await basarisiz(`kumanda duyurulmadan ${okumaOnce} kez okundu`);
    if (yol === "sonradan") {
      await uyku(300);
      await sayfa.evaluate(() => window.velkaranKumanda.tak());
      await uyku(300);
    }
    await sayfa.evaluate(() => window.velkaranKumanda.dugme(0, true));
    await bekle("A ile bölüm 1", oyunEkrani);
    await sayfa.evaluate(() => window.velkaranKumanda.dugme(0, false));
    await uyku(500);
    await sayfa.evaluate(() => window.velkaranKumanda.eksen(3, -1));
    await uyku(250);
    await sayfa.evaluate(() => window.velkaranKumanda.eksen(3, 0));
    await bekle("ilk itişte bomba: bölüm sonu", bolumSonuIleri);
  }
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
  await ac(null, [], true);  // this page closed in full screen; a new visit, no gesture yet
  {
    const [g, h] = await tuvalBoyutu();
    if (g !== 1200 || h !== 600 || !(await baslikEkrani())) await basarisiz(`tuval ${g}x${h}, başlık bütün değil`);
    if (!(await gorunur("#bilgi"))) await basarisiz("sayfa tam ekranın olmadığını söylemedi");
    console.log(`   ${await sayfa.$eval("#bilgi-metni", (el) => el.textContent)}`);
    await sayfa.click("#bilgi-kapat");
    if (await gorunur("#bilgi")) await basarisiz("not kapanmadı");
  }
  adim("tam ekran izni olmayan bir çerçevede F11: oyun pencerede, bütün");
  {
    await sayfa.goto(adres + "cerceve.html", { waitUntil: "domcontentloaded" });
    const cerceve = await (await sayfa.waitForSelector("iframe")).contentFrame();
    const cerceveBaslik = () => cerceve.evaluate(() => {
      const c = document.getElementById("canvas");
      if (!c || c.width !== 1200 || c.height !== 600 || !window.Module || !Module.velkaranPikseller) return false;
      const d = Module.velkaranPikseller(5, 505, 1, 1);
      return d[0] === 135 && d[1] === 206 && d[2] === 250;
    }).catch(() => false);
    await bekle("çerçevede başlık", cerceveBaslik);
    await cerceve.focus("#canvas");
    await sayfa.keyboard.press("F11", { delay: 40 });
    await bekle("çerçevede uyarı", () => cerceve.$eval("#bilgi", (el) => getComputedStyle(el).display !== "none"));
    await uyku(300);
    if (!(await cerceveBaslik())) await basarisiz("çerçevede F11 başlığı 1200x600'den çıkardı");
  }

  // ---- axe: names that match what a control shows, a landmark, a heading
  adim("axe: başlıkta, oyunda, silahlar ve menü açıkken, AYARLAR'da ve düzen panelinde 0 ihlal");
  {
    const require = createRequire(import.meta.url);
    const axe = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
    await ac(TELEFON);
    await sayfa.evaluate(axe);
    const denetle = async (nerede) => {
      const s = await sayfa.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
      console.log(`   ${nerede}: ${s.length} ihlal`);
      if (s.length) await basarisiz(`axe, ${nerede}: ${s.join("; ")}`);
    };
    await denetle("başlık");
    await sayfa.evaluate(() => { Module._velkaran_tus(13, 1); Module._velkaran_tus(13, 0); });
    await bekle("bölüm 1", oyunEkrani);
    await denetle("oyun");
    await sayfa.evaluate(() => {
      document.getElementById("menu-dugmesi").click();
      document.getElementById("silah-dugmesi").click();
    });
    await denetle("silahlar ve menü açık");
    await sayfa.evaluate(() => { Module._velkaran_tus(27, 1); Module._velkaran_tus(27, 0); });
    await bekle("başlık", baslikEkrani);
    await sayfa.evaluate(() => { Module._velkaran_tus(97, 1); Module._velkaran_tus(97, 0); });
    await bekle("ayarlar", async () => (await sahne()) === 5);
    await denetle("AYARLAR");
    await sayfa.evaluate(() => Module.velkaranDugmeDuzeni());
    await denetle("Düğme düzeni");
  }

  // ---- the first visit: each byte once, then offline
  adim("ilk ziyaret: her dosya bir kez iner; service worker sayfa yüklendikten sonra kurulur");
  {
    const baglam = await tarayici.createBrowserContext();
    sunucu.gonderilen.clear();
    await ac(null, [], false, baglam);
    await bekle("service worker etkin", () => sayfa.evaluate(() => navigator.serviceWorker.ready.then(() => true)));
    await bekle("önbellek dolu", () => sayfa.evaluate(async () => {
      const adlar = await caches.keys();
      return adlar.length === 1 && (await (await caches.open(adlar[0])).keys()).length === 9;
    }));
    const sayim = [...sunucu.gonderilen.entries()];
    const toplam = sayim.reduce((t, [, [, b]]) => t + b, 0);
    console.log(`   ${sayim.map(([ad, [n]]) => `${ad} ${n}`).join(", ")}; ${Math.round(toplam / 1024)} KiB`);
    olcum.ilk_ziyaret_kib = Math.round(toplam / 1024);
    for (const [ad, [n]] of sayim) if (n > 1) await basarisiz(`${ad} ilk ziyarette ${n} kez indi`);

    adim("çevrimdışı: bir ziyaretten sonra sayfa ağsız açılır");
    sayfa.velkaranCevrimdisi = true;
    await sayfa.setOfflineMode(true);
    await sayfa.reload({ waitUntil: "domcontentloaded" });
    await bekle("ağsız başlık ekranı", baslikEkrani);
    await sayfa.setOfflineMode(false);
    await sayfa.close();
    sayfa = null;
    await baglam.close();
  }

  // ---- the progress the walk kept (level 2), on a phone
  adim("dokunma: başlıktaki \"C : Devam (Bölüm 2)\" satırına dokunmak bölüm 2'ye geçişi, sonra sorusunu açar");
  {
    await ac(TELEFON);
    await dokunmayaBaslat();
    if (!(await devamSatiri())) await basarisiz("başlıkta devam satırı yok (yürüyüşün ilerlemesi depoda değil)");
    await dokun(await tuvalNoktasi(600, 350));
    await bekle("bölüm 2 geçiş ekranı", gecisEkrani);
    await bekle("geçişin sorusu", soruEkrani);
    await cdp.detach();
    await sayfa.close();
    sayfa = null;
  }
}
