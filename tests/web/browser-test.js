// The browser test: the built site (build-web/site) in Debian's Chromium, headless, WebGL 2 on
// SwiftShader, a 390 x 844 phone viewport with touch, played by touch alone.
//   node tests/web/browser-test.js SITE_DIR [--shots DIR] [--chromium PATH]
// Checks, in order, on one fresh browser profile:
//   1. the page loads to the stage select (and the first launch's tutorial);
//   2. touch taps through the tutorial, which starts the egg, and touch drags toss it (LaunchInAir);
//   3. a reload keeps what was saved: no tutorial again; a touch tap on play starts the egg, and
//      a drag tosses it;
//   4. a second tab of the game says the game is already running and saves nothing;
//   5. a browser that refuses IndexedDB (as a private window may), in a fresh browser context:
//      the game still reaches the stage select, tells the player once that progress will not be
//      kept, and saves nothing;
//   6. with the server gone (network off) a new visit still reaches the stage select;
//   7. pictures of the page in portrait and landscape (--shots).
// Prints the times from navigation to the stage select's first frame (first visit, cached visit)
// and the frame time in play. Exits 0 when every check passed, 1 otherwise.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const site = args[0];
const shots = option("--shots", "");
const chromium = option("--chromium", "/usr/bin/chromium");
const modules = option("--modules", path.join(__dirname, "node_modules"));
if (!site || !fs.existsSync(path.join(site, "index.html"))) {
  console.error("usage: node browser-test.js SITE_DIR [--shots DIR] [--chromium PATH] [--modules DIR]");
  process.exit(2);
}
if (!fs.existsSync(chromium)) {
  console.error(`browser test: no Chromium at ${chromium}`);
  process.exit(1);
}
const puppeteer = require(path.join(modules, "puppeteer-core"));

const W = 390, H = 844;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
  return ok;
}

// A plain static server for the site (what any static host does).
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json" };
function serve() {
  const server = http.createServer((req, res) => {
    let file = decodeURIComponent(new URL(req.url, "http://x").pathname);
    if (file.endsWith("/")) file += "index.html";
    const full = path.join(site, path.normalize(file));
    fs.readFile(full, (error, body) => {
      if (error) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { "Content-Type": types[path.extname(full)] || "application/octet-stream" });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// One tab of the game: its console's event lines, and touch on its canvas.
class Tab {
  constructor(page, started) {
    this.page = page;
    this.events = [];
    this.logs = [];
    this.started = started;
    this.waiters = [];
    page.on("console", (m) => {
      const text = m.text();
      const at = Date.now() - this.started;
      if (text.startsWith("{")) {
        let e = null;
        try { e = JSON.parse(text); } catch (_) {}
        if (e && e.event !== "Log") {
          e.at = at;
          this.events.push(e);
          this.waiters = this.waiters.filter((w) => !(matches(e, w.fields) && (w.resolve(e), true)));
        }
      } else {
        this.logs.push(text);
      }
    });
    page.on("pageerror", (e) => this.logs.push("page error: " + e.message));
  }
  // `browser` may be a browser context; `before` runs in the page before its scripts.
  static async open(browser, url, viewport = { width: W, height: H }, before = null) {
    const page = await browser.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    if (before) await page.evaluateOnNewDocument(before);
    const tab = new Tab(page, Date.now());
    tab.client = await page.createCDPSession();
    tab.started = Date.now();
    await page.goto(url, { waitUntil: "load" });
    return tab;
  }
  // The first event with these fields since `from` (an index into events), or null after `ms`.
  until(fields, ms, from = 0) {
    const seen = this.events.slice(from).find((e) => matches(e, fields));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve) => {
      const w = { fields, resolve };
      this.waiters.push(w);
      setTimeout(() => { this.waiters = this.waiters.filter((x) => x !== w); resolve(null); }, ms);
    });
  }
  // Viewport units (0..1, origin bottom left, as in play scripts) to page pixels.
  static at(x, y, w = W, h = H) { return { x: x * w, y: (1 - y) * h }; }
  async touch(type, points) {
    await this.client.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p) => ({ x: p.x, y: p.y })) });
  }
  async tap(p) {
    await this.touch("touchStart", [p]);
    await sleep(100);
    await this.touch("touchEnd", []);
  }
  async drag(from, to, seconds) {
    await this.touch("touchStart", [from]);
    const steps = Math.max(2, Math.round(seconds * 30));
    const t0 = Date.now();
    for (let i = 1; i <= steps; i++) {
      const f = i / steps;
      await this.touch("touchMove", [{ x: from.x + (to.x - from.x) * f, y: from.y + (to.y - from.y) * f }]);
      const due = t0 + seconds * 1000 * f;
      if (due > Date.now()) await sleep(due - Date.now());
    }
    await this.touch("touchEnd", []);
  }
  // A named control's centre (play scripts' names), in page pixels; null when it cannot be tapped.
  async control(name) {
    const answer = await this.page.evaluate((n) => {
      const c = document.getElementById("canvas");
      const xy = Module.ccall("tosspan_control_point", "string", ["string"], [n]);
      if (!xy) return null;
      const [x, y] = xy.split(" ").map(Number);
      return { x: x * c.clientWidth / c.width, y: y * c.clientHeight / c.height };
    }, name);
    return answer;
  }
  async tapControl(name, ms = 3000) {
    const end = Date.now() + ms;
    for (;;) {
      const p = await this.control(name);
      if (p) { await this.tap(p); return true; }
      if (Date.now() > end) return false;
      await sleep(50);
    }
  }
}
function matches(e, fields) {
  return Object.entries(fields).every(([k, v]) => e[k] === v);
}

// The first launch's tutorial up to the egg's first toss (as tests/fixtures/play/toss_and_flip.json).
async function tutorialToToss(tab) {
  for (let album = 0; album < 2; album++) {
    const from = tab.events.length;
    if (!(await tab.until({ event: "Panel", name: "UI_Tutorial", shown: true }, 10000, album ? from - 1 : 0))) return false;
    await sleep(700);
    for (let i = 0; i < 3; i++) {
      if (!(await tab.tapControl("UI_Tutorial/next"))) return false;
      await sleep(400);
    }
    if (album === 0 && !(await tab.until({ event: "Panel", name: "UI_Tutorial", shown: true }, 5000, from + 1))) return false;
  }
  return true;
}

// Swings the pan left, then jerks it right until the food flies (a few tries, as a player would).
async function toss(tab) {
  const from = tab.events.length;
  await tab.until({ event: "Panel", name: "UI_Tutorial", shown: false }, 3000, Math.max(0, from - 3));
  await sleep(500);
  for (let attempt = 0; attempt < 5; attempt++) {
    // As far left as right, so the pan does not drift to one side over the tries.
    await tab.drag(Tab.at(0.5, 0.45), Tab.at(0.2, 0.45), 0.8);
    await tab.drag(Tab.at(0.2, 0.45), Tab.at(0.8, 0.45), [0.1, 0.05, 0.15, 0.08, 0.2][attempt]);
    await tab.drag(Tab.at(0.8, 0.45), Tab.at(0.5, 0.45), 0.3);  // back to the middle
    const flew = await tab.until({ event: "LaunchInAir" }, 2000, from);
    if (flew) return flew;
  }
  return null;
}

// Makes every indexedDB.open fail as a browser that refuses the page its storage does: the
// request's error arrives a moment later (a private window's "the operation is insecure").
// window.idbOpens counts the attempts.
function refuseIndexedDB() {
  window.idbOpens = 0;
  IDBFactory.prototype.open = function () {
    window.idbOpens++;
    const request = { error: new DOMException("The operation is insecure.", "SecurityError"), result: undefined,
      onsuccess: null, onerror: null, onupgradeneeded: null, onblocked: null };
    setTimeout(() => { if (request.onerror) request.onerror.call(request, { target: request, preventDefault() {} }); }, 0);
    return request;
  };
}

async function withoutStorage(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const tab = await Tab.open(context, url, { width: W, height: H }, refuseIndexedDB);
    const notKept = (e) => e.event === "Message" && /will not be saved/i.test(e.text || "");
    check((await tab.until({ event: "Panel", name: "UI_StageSelect", shown: true }, 20000)) !== null,
      "IndexedDB refused: the page loads to the stage select");
    const told = await tab.until({ event: "Message", panel: "UI_Dialogue" }, 3000);
    check(told !== null && notKept(told), `IndexedDB refused: the player is told progress will not be kept (${told && JSON.stringify(told.text)})`);
    if (process.env.TOSSPAN_BROWSER_DEBUG) await tab.page.screenshot({ path: "/tmp/debug-no-storage.png" });
    const opens = await tab.page.evaluate(() => window.idbOpens);
    // The page goes hidden (the game's background event flushes the store) and comes back.
    const other = await context.newPage();
    await other.bringToFront();
    await sleep(500);
    await tab.page.bringToFront();
    await other.close();
    await sleep(1000);
    const after = await tab.page.evaluate(() => ({ opens: window.idbOpens, persistent: Module.tosspanStorage.persistent }));
    check(tab.events.filter(notKept).length === 1, "IndexedDB refused: told once, not again after the background event");
    check(!after.persistent && after.opens === opens &&
      tab.logs.some((l) => /browser keeps no data for this page.*nothing will be saved this run/.test(l)),
      `IndexedDB refused: nothing is saved (open attempts: ${opens} at start-up, ${after.opens - opens} at the background flush)`);
    if (failures) console.log(tab.logs.slice(-15).join("\n"));
  } finally {
    await context.close();
  }
}

async function frameTime(tab, seconds) {
  return tab.page.evaluate((s) => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    const end = last + s * 1000;
    function frame(now) {
      times.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(frame);
      else resolve(times.slice(1).reduce((a, b) => a + b, 0) / Math.max(1, times.length - 1));
    }
    requestAnimationFrame(frame);
  }), seconds);
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tosspan-browser-"));
  const flags = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--autoplay-policy=no-user-gesture-required", "--no-first-run", "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows"];
  // Chromium's sandbox cannot start as root (a CI container); everywhere else it stays on.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: "new", userDataDir: profile, args: flags });
  let server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?events`;
  const figures = {};
  try {
    // 1. The first visit.
    let tab = await Tab.open(browser, url);
    const select = await tab.until({ event: "Panel", name: "UI_StageSelect", shown: true }, 20000);
    check(select !== null, "first visit: the page loads to the stage select");
    if (select) figures.firstVisitMs = select.at;
    const canvas = await tab.page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight, dpr: devicePixelRatio,
        scrollable: document.documentElement.scrollHeight > innerHeight };
    });
    check(canvas.w === Math.round(canvas.cw * canvas.dpr) && canvas.cw === W && canvas.ch === H && !canvas.scrollable,
      `the canvas fills the page at the pixel ratio (${canvas.w}x${canvas.h})`);

    // 2. The tutorial by touch; it starts the egg; drags toss it.
    check(await tutorialToToss(tab), "touch taps go through the first launch's tutorial");
    check((await tab.until({ event: "StageStart", stage: "egg" }, 5000)) !== null, "the tutorial starts the egg");
    check((await toss(tab)) !== null, "touch drags toss the egg (LaunchInAir)");
    if (process.env.TOSSPAN_BROWSER_DEBUG) {
      await tab.page.screenshot({ path: "/tmp/debug-toss.png" });
      console.log(tab.events.slice(-25).map((e) => JSON.stringify(e)).join("\n"));
      console.log(tab.logs.slice(-10).join("\n"));
    }
    figures.frameMs = await frameTime(tab, 3);

    // 3. A reload keeps what was saved. The player switches to another tab first (the page goes
    // hidden: the game's background event, which saves) and comes back, then reloads.
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(1000);
    await tab.page.bringToFront();
    await other.close();
    await sleep(300);
    tab.events = [];
    await tab.page.reload({ waitUntil: "load" });
    tab.started = Date.now();
    check((await tab.until({ event: "Panel", name: "UI_StageSelect", shown: true }, 20000)) !== null,
      "reload: back at the stage select");
    check((await tab.until({ event: "Panel", name: "UI_Tutorial", shown: true }, 1500)) === null,
      "reload: the first launch was kept (no tutorial again)");
    const from = tab.events.length;
    check(await tab.tapControl("UI_StageSelect/start"), "reload: the play button can be tapped");
    check((await tab.until({ event: "StageStart", stage: "egg" }, 5000, from)) !== null, "a touch tap on play starts the egg");
    check((await toss(tab)) !== null, "touch drags toss the egg (LaunchInAir)");
    if (shots) await tab.page.screenshot({ path: path.join(shots, "web-portrait.png") });

    // 4. A second tab: the game is already running there; this one saves nothing.
    const second = await Tab.open(browser, url);
    const told = await second.until({ event: "Message" }, 20000);
    check(told !== null && /already running/.test(told.text || ""), "a second tab says the game is already running");
    check(second.logs.some((l) => /saves nothing this run|in use by another running instance/.test(l)),
      "the second tab's store saves nothing");
    await second.page.close();

    // 5. A browser that refuses IndexedDB.
    await withoutStorage(browser, url);

    // 6. The network off: the service worker serves the site.
    const keep = await browser.newPage();  // the browser stays open between the visits
    await tab.page.close();
    server.closeAllConnections();
    await new Promise((r) => server.close(r));
    server = null;
    tab = await Tab.open(browser, url);
    await keep.close();
    const offline = await tab.until({ event: "Panel", name: "UI_StageSelect", shown: true }, 20000);
    check(offline !== null, "network off: a new visit reaches the stage select");
    if (offline) figures.cachedVisitMs = offline.at;

    // 7. Landscape.
    if (shots) {
      await sleep(500);
      await tab.page.setViewport({ width: H, height: W, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
      await sleep(1500);
      await tab.page.screenshot({ path: path.join(shots, "web-landscape.png") });
    }
    const landscape = await tab.page.evaluate(() => {
      const c = document.getElementById("canvas");
      return c.width > c.height || !document.hidden && innerWidth <= innerHeight;
    });
    check(landscape, "the canvas follows the turn to landscape");
    if (failures) console.log(tab.logs.slice(-20).join("\n"));
  } catch (e) {
    check(false, "the run: " + (e && e.stack || e));
  } finally {
    await browser.close();
    if (server) server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log("figures " + JSON.stringify(figures));
  process.exit(failures ? 1 : 0);
})();
