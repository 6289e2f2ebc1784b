// Lighthouse's mobile Performance of the built page (its default: a mid-range phone, the
// processor four times slower, a slow 4G network, simulated), in Debian's chromium, the
// page served as a static host serves it (tests/web/sunucu.mjs, brotli and all).
//
//   node olc.mjs LIGHTHOUSE_KLASORU WEB_KLASORU SONUC.json
//
// LIGHTHOUSE_KLASORU holds node_modules with this folder's pinned Lighthouse
// (scripts/web-olcum installs it there). Several runs; SONUC.json gets each one's figures.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { sunucuAc } from "../../tests/web/sunucu.mjs";

const [lhKlasoru, webKlasoru, sonucYolu] = process.argv.slice(2);
const lighthouse = (await import(join(lhKlasoru, "node_modules/lighthouse/core/index.js"))).default;
const { launch } = await import(join(lhKlasoru, "node_modules/chrome-launcher/dist/index.js"));
const KOSU = Number(process.env.LIGHTHOUSE_KOSU || 3);

const { sunucu, adres } = await sunucuAc(webKlasoru);
const bayraklar = ["--headless=new", "--mute-audio", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--no-first-run", "--disable-default-apps", "--disable-extensions"];
if (process.getuid && process.getuid() === 0) bayraklar.push("--no-sandbox");
const kosular = [];
for (let i = 0; i < KOSU; ++i) {
  const chrome = await launch({ chromePath: process.env.CHROMIUM || "/usr/bin/chromium", chromeFlags: bayraklar });
  try {
    const r = await lighthouse(adres, { port: chrome.port, onlyCategories: ["performance"], logLevel: "error" });
    const a = r.lhr.audits;
    const k = {
      performans: Math.round(100 * r.lhr.categories.performance.score),
      tbt_ms: Math.round(a["total-blocking-time"].numericValue),
      fcp_ms: Math.round(a["first-contentful-paint"].numericValue),
      lcp_ms: Math.round(a["largest-contentful-paint"].numericValue),
      si_ms: Math.round(a["speed-index"].numericValue),
      cls: +a["cumulative-layout-shift"].numericValue.toFixed(3),
      ana_is_ms: Math.round(a["mainthread-work-breakdown"].numericValue),
      en_uzun_isler_ms: a["long-tasks"].details.items.slice(0, 5).map((t) => Math.round(t.duration)),
      surum: r.lhr.lighthouseVersion,
    };
    kosular.push(k);
    console.log(`lighthouse ${k.surum}: performans ${k.performans}, TBT ${k.tbt_ms} ms, FCP ${k.fcp_ms} ms, ` +
      `LCP ${k.lcp_ms} ms, ana iş ${k.ana_is_ms} ms, en uzun işler ${k.en_uzun_isler_ms.join(", ")} ms`);
  } finally {
    await chrome.kill();
  }
}
sunucu.close();
writeFileSync(sonucYolu, JSON.stringify(kosular, null, 2) + "\n");
