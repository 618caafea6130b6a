// Plays the game in headless Chromium by touch alone: the page runs with ?touchpilot, where the
// autopilot decides every drag and tap but, instead of feeding the game's input, writes its
// pointer to the console; this script plays each one back on the page's real touch screen
// (DevTools Input.dispatchTouchEvent), so the game only ever sees browser touches.
//   node tests/web/touch-pilot.js SITE_DIR [--stages N] [--landscape] [--in-page] [--minutes M] [--modules DIR]
// --landscape plays every attempt in landscape (844 x 390) and turns the phone back to portrait at
// the stage select, so that both shapes are seen in one run.
// Ends when N different stages have been cleared (default 3: the egg and two more). Prints each stage the
// autopilot is done with; exits 0 when N were cleared, 1 otherwise.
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
const stages = Number(option("--stages", "3"));
const minutes = Number(option("--minutes", "15"));
const landscape = args.includes("--landscape");
// --in-page: the page dispatches the touch events itself, in the frame the autopilot decides them.
const inPage = args.includes("--in-page");
const shots = option("--shots", "");
const modules = option("--modules", path.join(__dirname, "node_modules"));
const puppeteer = require(path.join(modules, "puppeteer-core"));
const [W, H] = [390, 844];

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
const server = http.createServer((req, res) => {
  let file = decodeURIComponent(new URL(req.url, "http://x").pathname);
  if (file.endsWith("/")) file += "index.html";
  fs.readFile(path.join(site, path.normalize(file)), (error, body) => {
    if (error) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    res.end(body);
  });
});

(async () => {
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tosspan-pilot-"));
  const flags = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: option("--chromium", "/usr/bin/chromium"),
    headless: "new", userDataDir: profile, args: flags });
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const client = await page.createCDPSession();
  const cleared = [];
  let touches = 0;
  let turned = 0;  // attempts played in landscape
  const started = Date.now();
  let finish;
  const finished = new Promise((r) => (finish = r));
  // Touches go out in order, one at a time.
  let queue = Promise.resolve();
  page.on("console", (m) => {
    const text = m.text();
    if (!text.startsWith("{")) return;
    let e;
    try { e = JSON.parse(text); } catch (_) { return; }
    if (e.touch) {
      touches++;
      if (inPage) return;  // the page has dispatched it already
      const type = { start: "touchStart", move: "touchMove", end: "touchEnd" }[e.touch];
      const points = e.touch === "end" ? [] : [{ x: e.x, y: e.y }];
      queue = queue.then(() => client.send("Input.dispatchTouchEvent", { type, touchPoints: points })).catch(() => {});
    } else if (landscape && (e.event === "StageStart" || (e.event === "Panel" && e.name === "UI_StageSelect" && e.shown))) {
      const turn = e.event === "StageStart" ? { width: H, height: W } : { width: W, height: H };
      queue = queue.then(() => page.setViewport({ ...turn, deviceScaleFactor: 1, isMobile: true, hasTouch: true })).catch(() => {});
      if (e.event === "StageStart") turned++;
    }
    if (e.event === "Autopilot") {
      console.log(`stage ${e.stage}: ${e.cleared ? "cleared" : "not cleared"} after ${e.attempts} attempt(s), ` +
        `score ${e.score}, ${e.stars} star(s)`);
      // A cleared stage played again (the next one wants more stars) is no new stage.
      if (e.cleared && !cleared.includes(e.stage)) cleared.push(e.stage);
      if (cleared.length >= stages) finish();
    } else if (process.env.TOSSPAN_PILOT_VERBOSE && e.event !== "Log" && e.event !== "Ad") {
      console.log(`  ${((Date.now() - started) / 1000).toFixed(1)} s ${JSON.stringify(e).slice(0, 160)}`);
    } else if (e.event === "AutopilotDone") {
      finish();
    }
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/?events&touchpilot${inPage ? "=page" : ""}`);
  const shooting = shots && process.env.TOSSPAN_PILOT_VERBOSE &&
    setInterval(() => page.screenshot({ path: path.join(shots, "pilot-now.png") }).catch(() => {}), 20000);
  await Promise.race([finished, new Promise((r) => setTimeout(r, minutes * 60000))]);
  if (shooting) clearInterval(shooting);
  if (shots) await page.screenshot({ path: path.join(shots, `pilot-${landscape ? "landscape" : "portrait"}.png`) });
  console.log(`${landscape ? `landscape (${turned} attempts at ${H}x${W})` : `portrait ${W}x${H}`}: cleared ${cleared.join(", ") || "nothing"} ` +
    `by ${touches} touch events in ${((Date.now() - started) / 1000).toFixed(0)} s`);
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  process.exit(cleared.length >= stages ? 0 : 1);
})();
