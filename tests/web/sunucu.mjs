// The built page's folder, served on 127.0.0.1 as any static host would: with the build's
// .br and .gz where the browser takes them (as the README says to), a validator and 304s.
// The browser test and the page's measurements (scripts/web-olcum) both read the game
// from here.
import { createServer } from "node:http";
import { existsSync, readFileSync, statSync } from "node:fs";
import { extname, join, normalize } from "node:path";

const TURLER = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
  ".png": "image/png" };

// `sayfalar`: path -> HTML served as it is (a page of the test's own). `gonderilen` counts
// every body sent, by path: how many times and how many bytes (the first visit's count).
export async function sunucuAc(klasor, sayfalar = {}) {
  const gonderilen = new Map();
  const sunucu = createServer((istek, yanit) => {
    const ad = normalize(decodeURIComponent(new URL(istek.url, "http://yerel").pathname)).replace(/^(\.\.[/\\])+/, "");
    if (ad in sayfalar) {
      yanit.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
      yanit.end(sayfalar[ad]);
      return;
    }
    const yol = join(klasor, ad.endsWith("/") ? ad + "index.html" : ad);
    const kabul = String(istek.headers["accept-encoding"] || "");
    const basliklar = { "Content-Type": TURLER[extname(yol)] || "application/octet-stream", "Vary": "Accept-Encoding",
      "Cache-Control": "no-cache" };
    let dosya = yol;
    for (const [kodlama, uzanti] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (kabul.includes(kodlama) && existsSync(yol + uzanti)) {
        dosya = yol + uzanti;
        basliklar["Content-Encoding"] = kodlama;
        break;
      }
    }
    try {
      // A validator, as static hosts send one: a browser that has the file asks whether it
      // changed and is told it did not (304), with no body.
      const d = statSync(dosya);
      basliklar.ETag = `"${d.size.toString(16)}-${Math.floor(d.mtimeMs).toString(16)}"`;
      if (istek.headers["if-none-match"] === basliklar.ETag) {
        yanit.writeHead(304, basliklar);
        yanit.end();
        return;
      }
      const govde = readFileSync(dosya);
      yanit.writeHead(200, basliklar);
      yanit.end(govde);
      const [n, b] = gonderilen.get(ad) || [0, 0];
      gonderilen.set(ad, [n + 1, b + govde.length]);
    } catch {
      yanit.writeHead(404);
      yanit.end();
    }
  });
  await new Promise((tamam) => sunucu.listen(0, "127.0.0.1", tamam));
  return { sunucu, adres: `http://127.0.0.1:${sunucu.address().port}/`, gonderilen };
}
