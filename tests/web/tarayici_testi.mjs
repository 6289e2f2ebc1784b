// The browser build in Debian's headless chromium, served from 127.0.0.1: the title frame
// read from the canvas is the Linux build's title frame pixel for pixel; then a walk with
// real key presses (Return, shield and bomb, the won screen, questions left with ESC,
// level 2, a hidden tab that pauses, full screen and back, ESC that ends the game), with
// no error in the console from the first byte to the last. Every step waits for what it
// expects to see, with a deadline.
//
//   node tarayici_testi.mjs WEB_KLASORU BASLIK.ppm [OLCUM.json]
//
// BASLIK_DOKUNMA=file.ppm names the Linux build's title for a finger, with the walk's
// progress (level 2), which a phone's page must show.
//
// OLCUM.json receives the figures measured on the way: time from page load to the title,
// the frame period in play, the file sizes. WEB_EKRAN_GORUNTUSU=file.png keeps a picture of
// the page on its title screen.
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { sayfaTestleri } from "./sayfa_testleri.mjs";
import { sunucuAc } from "./sunucu.mjs";

const [klasor, ppmYolu, olcumYolu] = process.argv.slice(2);
if (!klasor || !ppmYolu) {
  console.error("kullanım: node tarayici_testi.mjs WEB_KLASORU BASLIK.ppm [OLCUM.json]");
  process.exit(2);
}
const SURE_MS = Number(process.env.WEB_SURE_MS || 30000); // any one expected picture
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";

// Colours of the game, as the canvas shows them (the same probes as tests/e2e/uctan_uca.sh).
const GOK = [135, 206, 250], SERIT = [139, 69, 19], ZEMIN = [34, 139, 34], SIYAH = [0, 0, 0];
const BASLIK_KIRMIZI = [139, 0, 0], SORU_ARKA = [20, 20, 30], SORU_PANEL = [40, 40, 70];
const GOVDE = [245, 245, 220], YESIL_DUGME = [50, 150, 50], ILERI_DUGME = [150, 50, 50];

// ---- the folder, served as any static host would (tests/web/sunucu.mjs), and a page that
// frames the game as a games portal does, without the right to go full screen.
const CERCEVE = '<!doctype html><title>Portal</title><link rel="icon" href="data:,"><iframe src="/" width="1240" height="700" allow="fullscreen \'none\'"></iframe>';
const { sunucu, adres, gonderilen } = await sunucuAc(klasor, { "/cerceve.html": CERCEVE });

const profil = mkdtempSync(join(tmpdir(), "velkaran-chromium-"));
const args = [
  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
  "--disable-quic", "--disable-default-apps", "--disable-extensions", "--mute-audio",
  // Sound starts with the first key in a real browser; here the audio context runs at once,
  // so the game's audio path is exercised too.
  "--autoplay-policy=no-user-gesture-required",
  "--window-size=1240,760",
];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const tarayici = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, userDataDir: profil, args,
  defaultViewport: null });

const hatalar = [];
let adimAdi = "";
const olcum = {};
function adim(ad) {
  adimAdi = ad;
  console.log(`== ${ad}`);
}
async function bitir(kod) {
  await tarayici.close().catch(() => {});
  sunucu.close();
  rmSync(profil, { recursive: true, force: true });
  process.exit(kod);
}
async function basarisiz(neden) {
  console.error(`BAŞARISIZ (${adimAdi}): ${neden}`);
  if (hatalar.length) console.error("konsol:\n  " + hatalar.join("\n  "));
  try {
    const yol = join(tmpdir(), "velkaran-web-son.png");
    await sayfa.screenshot({ path: yol });
    console.error(`son görüntü: ${yol}`);
  } catch {}
  await bitir(1);
}

// Every page of the test reports its console errors; the helpers below read `sayfa`, the
// page being walked now.
async function sayfaAc(baglam = tarayici) {
  const p = await baglam.newPage();
  p.on("console", (m) => {
    // The game's stderr reaches the console as errors (see the page's printErr).
    if (m.type() === "error" || m.type() === "assert") hatalar.push(`${m.type()}: ${m.text()}`);
  });
  p.on("pageerror", (e) => hatalar.push(`pageerror: ${e.message}`));
  p.on("requestfailed", (r) => { if (!p.velkaranCevrimdisi) hatalar.push(`requestfailed: ${r.url()}`); });
  return p;
}
let sayfa = await sayfaAc();

// Colours at a few points of the canvas, in one go.
async function renkler(noktalar) {
  return sayfa.evaluate((noktalar) => {
    // Read through the page's own reader, whichever way it draws (a 2D context asked for
    // here would take the canvas from WebGL before the game starts).
    if (!window.Module || !Module.velkaranPikseller) return noktalar.map(() => [-1, -1, -1]);
    return noktalar.map(([x, y]) => Array.from(Module.velkaranPikseller(x, y, 1, 1).slice(0, 3)));
  }, noktalar);
}
async function renklerUyar(...kosullar) { // x, y, colour, x, y, colour...
  const noktalar = [];
  for (let i = 0; i < kosullar.length; i += 3) noktalar.push([kosullar[i], kosullar[i + 1]]);
  const r = await renkler(noktalar);
  return r.every((renk, i) => renk.every((v, j) => v === kosullar[i * 3 + 2][j]));
}
// The first x on row y with the colour, or -1.
async function satirdaIlkX(y, renk) {
  return sayfa.evaluate((y, renk) => {
    if (!window.Module || !Module.velkaranPikseller) return -1;
    const c = document.getElementById("canvas");
    const d = Module.velkaranPikseller(0, y, c.width, 1);
    for (let x = 0; x < c.width; ++x)
      if (d[4 * x] === renk[0] && d[4 * x + 1] === renk[1] && d[4 * x + 2] === renk[2]) return x;
    return -1;
  }, y, renk);
}
async function tuvalBoyutu() {
  return sayfa.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
}
// The processor time the browser and every process under it have used, in hundredths of
// a second (the kernel's clock ticks), read from /proc: the page's cost to the machine,
// its GPU, audio and network processes included.
function tarayiciIslemci() {
  const alt = new Map();  // parent -> children
  const zaman = new Map();
  for (const ad of readdirSync("/proc")) {
    if (!/^\d+$/.test(ad)) continue;
    try {
      const st = readFileSync(`/proc/${ad}/stat`, "utf8");
      const alanlar = st.slice(st.lastIndexOf(")") + 2).split(" ");
      const ebeveyn = Number(alanlar[1]);
      alt.set(ebeveyn, [...(alt.get(ebeveyn) || []), Number(ad)]);
      zaman.set(Number(ad), Number(alanlar[11]) + Number(alanlar[12]));
    } catch {}
  }
  let toplam = 0;
  const sira = [tarayici.process().pid];
  while (sira.length) {
    const p = sira.pop();
    toplam += zaman.get(p) || 0;
    sira.push(...(alt.get(p) || []));
  }
  return toplam;
}
async function bekle(ne, kosul) {
  const son = Date.now() + SURE_MS;
  for (;;) {
    // "Yeniden başlat" reloads the page: a look taken while it navigates finds no page to
    // read, which is only "not yet".
    let oldu = false;
    try {
      oldu = await kosul();
    } catch (e) {
      if (!/context was destroyed|navigation/i.test(String(e && e.message))) throw e;
    }
    if (oldu) return;
    if (hatalar.length) await basarisiz(`konsolda hata, beklenen: ${ne}`);
    if (Date.now() > son) await basarisiz(`${SURE_MS} ms içinde görülmedi: ${ne}`);
    await new Promise((t) => setTimeout(t, 50));
  }
}
const uyku = (ms) => new Promise((t) => setTimeout(t, ms));
async function tus(ad) {
  await sayfa.keyboard.press(ad, { delay: 40 });
}

const baslikEkrani = async () =>
  (await renklerUyar(5, 505, GOK, 5, 5, GOK)) && (await satirdaIlkX(180, BASLIK_KIRMIZI)) >= 0;
const oyunEkrani = () => renklerUyar(5, 505, SERIT, 5, 495, GOK, 5, 520, ZEMIN);
const sovalyeGorunur = async () => (await oyunEkrani()) && (await satirdaIlkX(560, GOVDE)) >= 0;
const bolumSonuIleri = () => renklerUyar(5, 505, ZEMIN, 5, 495, GOK, 410, 390, YESIL_DUGME, 410, 470, ILERI_DUGME);
const soruEkrani = () => renklerUyar(50, 50, SORU_ARKA, 1080, 460, SORU_PANEL, 50, 550, SORU_ARKA);
const gecisEkrani = () => renklerUyar(5, 5, SIYAH, 1195, 595, SIYAH, 600, 20, SIYAH);
const duraklamaKutusu = () => renklerUyar(492, 270, SIYAH, 708, 330, SIYAH, 5, 505, SERIT);
const duraklamaBitti = async () => (await oyunEkrani()) && !(await renklerUyar(492, 270, SIYAH));
// The title's "C : Devam" line: the title's red between the level's name (black) and the
// line that asks for Return (white), where nothing is red without progress.
const devamSatiri = async () => (await baslikEkrani()) && (await satirdaIlkX(350, BASLIK_KIRMIZI)) >= 0;

// ---- load, and the title frame
adim("sayfa yükleniyor: başlık ekranı");
// The audio buffers whose callback came after they were due to play (heard as a gap),
// counted for the measurement below. WEB_SES_TAMPONU=N asks the page for N-sample buffers.
await sayfa.evaluateOnNewDocument(() => {
  // Animation frames asked for, counted for the waiting title's measurement.
  const istek = window.requestAnimationFrame.bind(window);
  window.velkaranKareIstegi = 0;
  window.requestAnimationFrame = (f) => { ++window.velkaranKareIstegi; return istek(f); };
  window.velkaranSes = { cagri: 0, gec: 0 };
  const yap = AudioContext.prototype.createScriptProcessor;
  const ozellik = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, "onaudioprocess");
  AudioContext.prototype.createScriptProcessor = function (...a) {
    const dugum = yap.apply(this, a);
    Object.defineProperty(dugum, "onaudioprocess", {
      get: () => ozellik.get.call(dugum),
      set: (f) => ozellik.set.call(dugum, (e) => {
        ++window.velkaranSes.cagri;
        if (e.playbackTime < dugum.context.currentTime) ++window.velkaranSes.gec;
        return f(e);
      }),
    });
    return dugum;
  };
});
await sayfa.goto(adres + (process.env.WEB_SES_TAMPONU ? `?tampon=${process.env.WEB_SES_TAMPONU}` : ""),
  { waitUntil: "domcontentloaded" });
// Polled in the page on every animation frame: the moment the title is on the canvas.
const baslikMs = await sayfa.evaluate((gok, sure) => new Promise((tamam) => {
  const son = performance.now() + sure;
  (function bak() {
    const d = window.Module && Module.velkaranPikseller ? Module.velkaranPikseller(5, 505, 1, 1) : [0, 0, 0];
    if ((d[0] === gok[0] && d[1] === gok[1] && d[2] === gok[2]) || performance.now() > son) tamam(performance.now());
    else requestAnimationFrame(bak);
  })();
}), GOK, SURE_MS);
await bekle("başlık ekranı", baslikEkrani);
olcum.baslik_ms = Math.round(baslikMs);
console.log(`   sayfanın açılışından başlığa ${olcum.baslik_ms} ms`);

// The canvas, read back as the page shows it, against a frame of the Linux build, pixel for pixel.
async function kareAyni(ppmYolu) {
  const ppm = readFileSync(ppmYolu);
  // P6\n1200 600\n255\n
  const baslik = ppm.toString("latin1", 0, 20).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!baslik) await basarisiz(`${ppmYolu} bir PPM değil`);
  const [g, h] = [Number(baslik[1]), Number(baslik[2])];
  const beklenen = ppm.subarray(baslik[0].length);
  const [tg, th] = await tuvalBoyutu();
  if (tg !== g || th !== h) await basarisiz(`tuval ${tg}x${th}, Linux karesi ${g}x${h}`);
  const b64 = await sayfa.evaluate(() => {
    const c = document.getElementById("canvas");
    const d = Module.velkaranPikseller(0, 0, c.width, c.height);
    let s = "";
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  });
  const rgba = Buffer.from(b64, "base64");
  let farkli = 0;
  const ilkler = [];
  for (let i = 0, p = 0; p < g * h; ++p, i += 4) {
    const r = rgba[i], gg = rgba[i + 1], bb = rgba[i + 2];
    const er = beklenen[3 * p], eg = beklenen[3 * p + 1], eb = beklenen[3 * p + 2];
    if (r !== er || gg !== eg || bb !== eb || rgba[i + 3] !== 255) {
      ++farkli;
      if (ilkler.length < 5) ilkler.push(`(${p % g},${Math.floor(p / g)}) tuval ${r},${gg},${bb},${rgba[i + 3]} Linux ${er},${eg},${eb}`);
    }
  }
  if (farkli) await basarisiz(`${farkli} piksel farklı; ilkleri: ${ilkler.join("; ")}`);
  console.log(`   ${g}x${h} piksel aynı (${await sayfa.evaluate(() => Module.velkaranCizim)})`);
}

adim("başlık karesi Linux'unkiyle piksel piksel aynı");
await kareAyni(ppmYolu);

// Headless chromium's GPU is software, so the page draws in 2D on its own; the way a phone
// draws is asked for by name here.
adim("WebGL ile (?cizim=webgl): aynı başlık karesi; oyunda adım başına en çok bir doku yüklemesi");
{
  const ana = sayfa;
  sayfa = await sayfaAc();
  await sayfa.goto(adres + "?cizim=webgl", { waitUntil: "domcontentloaded" });
  await bekle("başlık ekranı", baslikEkrani);
  const cizim = await sayfa.evaluate(() => Module.velkaranCizim);
  if (!/^webgl/.test(cizim)) await basarisiz(`?cizim=webgl ile sayfa ${cizim} ile çiziyor`);
  await kareAyni(ppmYolu);
  await sayfa.focus("#canvas");
  await tus("Enter");
  await bekle("bölüm 1 ve şövalye", sovalyeGorunur);
  const [y0, k0] = await sayfa.evaluate(() => [Module.velkaranYuklemeler, Module.velkaranKareler.length]);
  await uyku(1000);
  const [y1, k1] = await sayfa.evaluate(() => [Module.velkaranYuklemeler, Module.velkaranKareler.length]);
  console.log(`   ${k1 - k0} adımda ${y1 - y0} doku yüklemesi`);
  if (y1 - y0 < 1 || y1 - y0 > k1 - k0) await basarisiz(`${k1 - k0} adımda ${y1 - y0} doku yüklemesi`);
  await sayfa.close();
  sayfa = ana;
}
// The README's picture of the page.
if (process.env.WEB_EKRAN_GORUNTUSU) await sayfa.screenshot({ path: process.env.WEB_EKRAN_GORUNTUSU });

// ---- the walk
adim("Müzik seç: oyuncunun dosyası oyunun müzik yerine yazılır (bozuk bir MP3: sessizlik, hata yok)");
{
  const dosya = join(profil, "bozuk.mp3");
  writeFileSync(dosya, Buffer.alloc(4096, 0x55));
  const girdi = await sayfa.$("#muzik-dosyasi");
  await girdi.uploadFile(dosya);
  await bekle("dosya oyunun müzik yerinde", () => sayfa.evaluate(() => {
    try {
      return Module.FS.stat("/muzik/Oyun Oynarken Dinlenecek Müzikler  Gaza Getiren 2023.mp3").size === 4096;
    } catch {
      return false;
    }
  }));
}

adim("Enter: bölüm 1");
await sayfa.focus("#canvas");
await tus("Enter");
await bekle("bölüm 1 ve şövalye", sovalyeGorunur);

adim("K kalkan, sonra bütün silahlar: kare periyodu sayfada ölçülür");
await sayfa.keyboard.down("k");
await uyku(400);
await sayfa.keyboard.up("k");
// Every overlay the knight has, as in the heaviest scenes of bench/seviye_bench (without
// the bomb, which would end the level): spin, çiğ köfte, künefe, mantı, jetpack, laser
// held, the Y aura held.
for (const t of ["e", "c", "r", "m", "u", "x", "w"]) await tus(t);
await sayfa.keyboard.down("t");
await sayfa.keyboard.down("y");
await sayfa.evaluate(() => { Module.velkaranKareler = []; window.velkaranSes.cagri = window.velkaranSes.gec = 0; });
// The main thread's time in this scene: all its tasks (the steps, the audio callbacks, the
// browser's own work on the thread), per step taken.
const anaIs = async (sure) => {
  const [m0, y0, k0] = [await sayfa.metrics(), ...(await sayfa.evaluate(() => [Module.velkaranYuklemeler, Module.velkaranKareler.length]))];
  await uyku(sure);
  const [m1, y1, k1] = [await sayfa.metrics(), ...(await sayfa.evaluate(() => [Module.velkaranYuklemeler, Module.velkaranKareler.length]))];
  return { adim: k1 - k0, yukleme: y1 - y0, ms_adim: (1000 * (m1.TaskDuration - m0.TaskDuration)) / Math.max(k1 - k0, 1),
    adim_saniyede: (1000 * (k1 - k0)) / sure };
};
const oyunIsi = await anaIs(3000);
const kareler = await sayfa.evaluate(() => Module.velkaranKareler.slice());
olcum.oyun_ana_is_ms_adim = +oyunIsi.ms_adim.toFixed(2);
console.log(`   ana iş parçacığı adım başına ${oyunIsi.ms_adim.toFixed(2)} ms; ${oyunIsi.adim} adımda ${oyunIsi.yukleme} doku yüklemesi`);
// One upload a step at most, and play does reach the canvas.
if (oyunIsi.yukleme < 1 || oyunIsi.yukleme > oyunIsi.adim)
  await basarisiz(`${oyunIsi.adim} adımda ${oyunIsi.yukleme} doku yüklemesi`);
if (olcumYolu) {
  // A phone's processor, as Lighthouse takes one: the page's thread four times slower.
  const cdp = await sayfa.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await uyku(500);
  const yavas = await anaIs(5000);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await cdp.detach();
  olcum.yavas4 = { adim_saniyede: +yavas.adim_saniyede.toFixed(1), ms_adim: +yavas.ms_adim.toFixed(2) };
  console.log(`   işlemci 4 kat yavaş: saniyede ${olcum.yavas4.adim_saniyede} adım, ana iş parçacığı adım başına ${olcum.yavas4.ms_adim} ms`);
}
olcum.ses = await sayfa.evaluate(() => ({ ...window.velkaranSes, tampon: Module.SDL2 && Module.SDL2.audio &&
  Module.SDL2.audio.scriptProcessorNode ? Module.SDL2.audio.scriptProcessorNode.bufferSize : 0,
  hiz: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.sampleRate : 0,
  cikis_ms: Module.SDL2 && Module.SDL2.audioContext ? Math.round(1000 * (Module.SDL2.audioContext.outputLatency || 0)) : 0 }));
console.log(`   ses: ${olcum.ses.tampon} örneklik tampon, ${olcum.ses.hiz} Hz; 3 s'de ${olcum.ses.cagri} çağrı, ${olcum.ses.gec} geç`);
await sayfa.keyboard.up("t");
await sayfa.keyboard.up("y");
{
  const p = [];
  for (let i = 1; i < kareler.length; ++i) p.push(kareler[i] - kareler[i - 1]);
  if (p.length < 10) await basarisiz(`3 s içinde yalnız ${p.length + 1} kare`);
  const ort = p.reduce((a, b) => a + b, 0) / p.length;
  const sapma = Math.sqrt(p.reduce((a, b) => a + (b - ort) ** 2, 0) / p.length);
  olcum.kare_periyodu_ms = { ortalama: +ort.toFixed(3), sapma: +sapma.toFixed(3), en_uzun: +Math.max(...p).toFixed(3),
    kare: kareler.length };
  console.log(`   kare periyodu ortalama ${ort.toFixed(3)} ms, sapma ${sapma.toFixed(3)} ms, en uzun ${Math.max(...p).toFixed(3)} ms (${kareler.length} kare)`);
  // The clock must pace: a loop that never waited would run hundreds of frames a second.
  // Whether it keeps up is a figure, measured on a quiet machine (scripts/web-olcum); a
  // machine busy with other builds misses frames without the game being at fault.
  if (ort < 16.0) await basarisiz(`kare periyodu ${ort.toFixed(3)} ms, 16.7 ms olmalıydı`);
}

adim("D: nükleer bomba, bölüm kazanıldı");
await tus("d");
await bekle("bölüm sonu ekranı, \"2 - SONRAKİ BÖLÜM\"", bolumSonuIleri);
{
  // The end screen is drawn again every step, the same picture each time: after the step
  // that first showed it, nothing more reaches the GPU.
  await uyku(200);
  const [y0, k0] = await sayfa.evaluate(() => [Module.velkaranYuklemeler, Module.velkaranKareler.length]);
  await uyku(1000);
  const [y1, k1] = await sayfa.evaluate(() => [Module.velkaranYuklemeler, Module.velkaranKareler.length]);
  console.log(`   bölüm sonunda 1 s: ${k1 - k0} adım, ${y1 - y0} doku yüklemesi`);
  if (k1 - k0 < 5) await basarisiz(`bölüm sonu ekranı adım atmıyor (${k1 - k0})`);
  if (y1 !== y0) await basarisiz(`değişmeyen bölüm sonu ekranı ${y1 - y0} kez yüklendi`);
}

adim("2: soru, ESC ile bırakılır; geçiş; ikinci soru, ESC; bölüm 2");
await tus("2");
await bekle("soru ekranı", soruEkrani);
await tus("Escape");
await bekle("bölüm 2 geçiş ekranı (siyah)", gecisEkrani);
await bekle("ikinci soru", soruEkrani);
await tus("Escape");
await bekle("bölüm 2", oyunEkrani);

adim("sekme gizlenir: oyun kendiliğinden duraklar; P ile sürer");
{
  const baska = await tarayici.newPage();
  await baska.bringToFront();
  await uyku(500);
  const gizli = await sayfa.evaluate(() => document.visibilityState);
  console.log(`   oyunun sekmesi: ${gizli}`);
  if (gizli !== "hidden") await basarisiz(`öteki sekme öne gelince oyunun sekmesi ${gizli}`);
  await sayfa.bringToFront();
  await baska.close();
  await bekle("geri gelen sekmede duraklatma kutusu", duraklamaKutusu);
  await sayfa.focus("#canvas");
  await tus("p");
  await bekle("kutu gitti, oyun sürüyor", duraklamaBitti);
}

adim("ESC: başlık; F11: tam ekran; F11: geri");
await tus("Escape");
await bekle("başlık ekranı", baslikEkrani);
// Where "VELKARAN" begins in the window: half its width left of the centre.
const BASLIK_YARI_GENISLIK = 600 - (await satirdaIlkX(180, BASLIK_KIRMIZI));
await tus("F11");
// The game lays out to the screen's size: the title centred on the new width.
const tamEkranBaslik = async () => {
  const [g, h] = await tuvalBoyutu();
  const [eg, eh] = await sayfa.evaluate(() => [screen.width, screen.height]);
  if (g !== eg || h !== eh || !(await renklerUyar(g - 5, 5, GOK, 5, 5, GOK))) return false;
  const solKenar = await satirdaIlkX(180, BASLIK_KIRMIZI);
  return solKenar >= 0 && Math.abs(solKenar - (g / 2 - BASLIK_YARI_GENISLIK)) <= 3;
};
const pencereBaslik = async () => {
  const [g, h] = await tuvalBoyutu();
  return g === 1200 && h === 600 && (await baslikEkrani());
};
await bekle("tuval ekran boyutunda, başlık yeni genişliğin ortasında", tamEkranBaslik);
console.log(`   tam ekran ${(await tuvalBoyutu()).join("x")}`);
await tus("F11");
await bekle("tuval 1200x600 ve başlık ekranı", pencereBaslik);

adim("sayfanın tam ekran düğmesi; tarayıcı tam ekrandan kendisi çıkar (ESC'si)");
await sayfa.click("#tam-ekran");
await bekle("düğmeyle tam ekran başlık", tamEkranBaslik);
await sayfa.evaluate(() => document.exitFullscreen());
await bekle("oyun pencereye döndü: 1200x600 başlık", pencereBaslik);
await sayfa.focus("#canvas");

adim("ESC başlıkta: oyun biter, sayfa yeniden başlatmayı sunar");
await tus("Escape");
await bekle("\"Oyun sona erdi\" satırı", () =>
  sayfa.evaluate(() => getComputedStyle(document.getElementById("bitti")).display !== "none" &&
    getComputedStyle(document.getElementById("hata")).display === "none"));

await sayfa.click("#yeniden");
await bekle("yeniden başlatılan sayfada başlık ekranı", baslikEkrani);
// What the waiting title costs the page's main thread, its music playing, once the page has
// settled (a measurement, kept in OLCUM.json).
{
  await uyku(1000);
  const m0 = await sayfa.metrics();
  const s0 = tarayiciIslemci();
  const k0 = await sayfa.evaluate(() => window.velkaranKareIstegi);
  const y0 = await sayfa.evaluate(() => Module.velkaranYuklemeler);
  const t0 = Date.now();
  await uyku(3000);
  const m1 = await sayfa.metrics();
  const sure = (Date.now() - t0) / 1000;
  olcum.baslik_islemci_yuzde = +((100 * (m1.TaskDuration - m0.TaskDuration)) / sure).toFixed(2);
  olcum.baslik_tum_surecler_yuzde = +((tarayiciIslemci() - s0) / sure).toFixed(2);
  olcum.baslik_kare_istegi_saniyede = +(((await sayfa.evaluate(() => window.velkaranKareIstegi)) - k0) / sure).toFixed(1);
  const yukleme = (await sayfa.evaluate(() => Module.velkaranYuklemeler)) - y0;
  console.log(`   başlıkta boşta: sayfanın ana iş parçacığı çekirdeğin %${olcum.baslik_islemci_yuzde}'i, ` +
    `tarayıcının bütün süreçleri %${olcum.baslik_tum_surecler_yuzde}'i; saniyede ${olcum.baslik_kare_istegi_saniyede} kare isteği, ` +
    `${yukleme} doku yüklemesi`);
  // Counts, not speeds: they hold on a busy machine. A title at rest asks for no frame and
  // puts nothing on the GPU.
  if (olcum.baslik_kare_istegi_saniyede !== 0 || yukleme !== 0)
    await basarisiz(`boştaki başlık ${olcum.baslik_kare_istegi_saniyede} kare istedi, ${yukleme} kez doku yükledi`);
  if (olcumYolu) {
    // The same title before a player's first key: a browser starts no sound before one, so
    // the music is not made yet (here the test's browser starts it at once: held).
    await sayfa.evaluate(() => Module.SDL2.audioContext.suspend());
    await uyku(1000);
    const s1 = tarayiciIslemci();
    const t1 = Date.now();
    await uyku(5000);
    olcum.baslik_sessiz_tum_surecler_yuzde = +((tarayiciIslemci() - s1) / ((Date.now() - t1) / 1000)).toFixed(2);
    await sayfa.evaluate(() => Module.SDL2.audioContext.resume());
    console.log(`   ses başlamadan: tarayıcının bütün süreçleri %${olcum.baslik_sessiz_tum_surecler_yuzde}'i`);
  }
}

adim("A: AYARLAR sayfada da; müziği bir adım kısmak sayfanın deposuna yazılır, yeniden yüklemede kalır");
// The settings file as the game sees it, in the page's storage (IDBFS under /ayarlar).
const ayarMetni = () => sayfa.evaluate(() => {
  for (const yol of ["/ayarlar/ayarlar.ini", "/ayarlar/velkaran/ayarlar.ini"]) {
    try { return Module.FS.readFile(yol, { encoding: "utf8" }); } catch {}
  }
  return "";
});
await sayfa.focus("#canvas");
await tus("a");
await bekle("başlık gitti, ayarlar ekranı", async () => !(await baslikEkrani()));
await tus("ArrowLeft");  // the first row is the music's volume, 9 by default
await bekle("muzik=8 dosyada", async () => /^muzik=8$/m.test(await ayarMetni()));
await tus("Escape");
await bekle("ESC ile başlık", baslikEkrani);
await uyku(300);  // the write reaches IndexedDB
await sayfa.reload({ waitUntil: "domcontentloaded" });
await bekle("yeniden yüklenen sayfada başlık", baslikEkrani);
if (!/^muzik=8$/m.test(await ayarMetni())) await basarisiz(`ayar yeniden yüklemede kalmadı: ${await ayarMetni()}`);

adim("ilerleme de sayfanın deposunda: bölüm 2'ye ulaşılmıştı, başlık \"C : Devam (Bölüm 2)\" der");
if (!/^\[ilerleme\]\nbolum=2$/m.test(await ayarMetni())) await basarisiz(`ilerleme depoda yok: ${await ayarMetni()}`);
await bekle("başlıkta devam satırı", devamSatiri);

// ---- the rest, each on a page of its own (tests/web/sayfa_testleri.mjs)
await sayfa.close();
await sayfaTestleri({ tarayici, adres, sayfaAc, adim, bekle, basarisiz, uyku, olcum, sunucu: { gonderilen }, ayarMetni,
  dokunmaBasligi: process.env.BASLIK_DOKUNMA && (() => kareAyni(process.env.BASLIK_DOKUNMA)),
  sayfayiKullan: (p) => { sayfa = p; }, ekran: { baslikEkrani, oyunEkrani, sovalyeGorunur, bolumSonuIleri, soruEkrani,
    gecisEkrani, devamSatiri, satirdaIlkX, renklerUyar, tuvalBoyutu }, renkler: { GOVDE, GOK } });

if (hatalar.length) await basarisiz("konsolda hata");
for (const ad of ["velkaran.js", "velkaran.wasm", "velkaran.data", "index.html"]) {
  (olcum.boyut ||= {})[ad] = statSync(join(klasor, ad)).size;
  for (const uzanti of ["br", "gz"])
    if (existsSync(join(klasor, `${ad}.${uzanti}`)))
      (olcum.sikistirilmis ||= {})[uzanti] = ((olcum.sikistirilmis || {})[uzanti] || 0) + statSync(join(klasor, `${ad}.${uzanti}`)).size;
}
if (olcumYolu) writeFileSync(olcumYolu, JSON.stringify(olcum, null, 2) + "\n");
console.log("\ntarayıcı: tamam");
await bitir(0);
