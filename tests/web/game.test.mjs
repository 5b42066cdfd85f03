// The browser game in a real Chromium on a phone-sized touch screen: the first start's language
// choice, the main menu, a Classic game with one move of the player's and the bot's answer, and
// after a reload the offer to continue that game from the data kept in IndexedDB.
//
// Usage: node tests/web/game.test.mjs <site address>
//   XQ_CHROMIUM     the browser to drive (else chromium on PATH)
//   XQ_WEB_SHOTS    where the screenshots go (else build-web/screenshots)
// playwright-core comes from NODE_PATH (scripts/web-test.sh installs it outside the tree).
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const SHOTS = path.resolve(process.env.XQ_WEB_SHOTS || path.join(ROOT, 'build-web', 'screenshots'));

const START_FEN = 'rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w';
// Red's central cannon: h2 to e2.
const AFTER_CANNON_FEN = 'rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b';

const MENU = 'UIMainScreenView';
const ROOM = 'UIInroomView';
const SPLASH = 'UISplashScreenPopup';
const LANGUAGE = 'UIChooseLanguagePopup';
const YES_NO = 'UIYesNoMessageBoxPopup';

const LANGUAGE_PANEL = `node:Screens/${LANGUAGE}/Panel`;
const ENGLISH_CARD = `${LANGUAGE_PANEL}/List/Item0`;
const CLASSIC_BUTTON = `node:Screens/${MENU}/SafeArea/Modes/ClassicButton`;
const YES_BUTTON = `node:Screens/${YES_NO}/Panel/YesButton`;
const LEVEL_CHOICE_OK = `node:Screens/${ROOM}/UIInroomSetting0Controller/Panel/OkButton`;

// Guards against a hang, far above what any step takes; never a measure of speed.
const START_GUARD_MS = 90_000;
const STEP_GUARD_MS = 20_000;
const BOT_GUARD_MS = 120_000;

// Chromium on this machine reaches no other host, and draws WebGL with SwiftShader.
const BROWSER_ARGS = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--disable-default-apps',
  '--disable-domain-reliability',
  '--no-default-browser-check',
  '--metrics-recording-only',
];

class Failure extends Error {}

function findChromium() {
  if (process.env.XQ_CHROMIUM) return process.env.XQ_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {
        // not here
      }
    }
  }
  throw new Failure('no chromium on PATH; set XQ_CHROMIUM to the browser to drive');
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

function median(values) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Runs in the page before its own scripts: notes when the game first answers its state and
// when the main menu first shows (on the page's clock, which starts at navigation), and keeps
// the gaps between animation frames while asked to.
function pageInstruments() {
  const xq = {
    firstState: null,
    menuShown: null,
    frameGaps: null,
    lastFrame: null,
    syncRequests: 0,
    syncsDone: 0,
    syncFailures: 0,
    syncBusy: false,
    syncAgain: false,
    lastSyncRequest: 0,
  };
  window.__xq = xq;
  xq.state = function() {
    try {
      const m = window.Module;
      if (!m || typeof m.ccall !== 'function' || !m.calledRun) return null;
      const text = m.ccall('xq_page_state', 'string', [], []);
      return text && text !== 'null' ? JSON.parse(text) : null;
    } catch (error) {
      return null;
    }
  };
  // Watches the game's writer of its data to IndexedDB, following its rule: a request while
  // a write runs makes one more write after it.
  xq.watchSync = function() {
    const m = window.Module;
    if (xq.watching || !m || typeof m.xqSyncData !== 'function') return !!xq.watching;
    const write = m.xqSyncData;
    const before = m.onDataSynced;
    m.xqSyncData = function() {
      if (m.xqDataMounted) {
        xq.syncRequests += 1;
        xq.lastSyncRequest = performance.now();
        if (xq.syncBusy) xq.syncAgain = true;
        else xq.syncBusy = true;
      }
      return write.apply(this, arguments);
    };
    m.onDataSynced = function(ok) {
      xq.syncsDone += 1;
      if (!ok) xq.syncFailures += 1;
      xq.syncBusy = xq.syncAgain;
      xq.syncAgain = false;
      if (before) before.apply(this, arguments);
    };
    xq.watching = true;
    return true;
  };
  function frame(now) {
    // While asked, the gap before every frame in which the bot is searching.
    if (xq.frameGaps && xq.lastFrame !== null) {
      const state = xq.state();
      if (state && state.botThinking) xq.frameGaps.push(now - xq.lastFrame);
    }
    xq.lastFrame = now;
    if (xq.menuShown === null) {
      const state = xq.state();
      if (state) {
        if (xq.firstState === null) xq.firstState = performance.now();
        const shown = state.shown || [];
        if (shown.includes('UIMainScreenView') && !shown.includes('UISplashScreenPopup'))
          xq.menuShown = performance.now();
      }
    }
    requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
}

class GameTest {
  constructor(url) {
    this.url = url;
    this.console = [];
    this.pageErrors = [];
    this.passed = 0;
    this.failed = 0;
    this.shot = 0;
    this.lastState = null;
    this.figures = [];
  }

  async open() {
    const executablePath = findChromium();
    this.browser = await chromium.launch({ executablePath, headless: true, args: BROWSER_ARGS });
    this.context = await this.browser.newContext({
      viewport: { width: 360, height: 640 },
      deviceScaleFactor: 2,
      isMobile: true,
      hasTouch: true,
      // A phone in Vietnamese: the English card has to be tapped to be chosen.
      locale: 'vi-VN',
    });
    this.page = await this.context.newPage();
    await this.page.addInitScript(pageInstruments);
    this.page.on('console', (message) => this.console.push(`[${message.type()}] ${message.text()}`));
    this.page.on('pageerror', (error) => {
      this.pageErrors.push(String(error && error.stack ? error.stack : error));
      this.console.push(`[pageerror] ${error}`);
    });
    this.page.on('crash', () => this.console.push('[crash] the page crashed'));
    console.log(`browser: ${executablePath} ${this.browser.version()}`);
  }

  async close() {
    if (this.browser) await this.browser.close().catch(() => {});
  }

  async check(name, body) {
    try {
      await body();
      this.passed += 1;
      console.log(`ok - ${name}`);
    } catch (error) {
      this.failed += 1;
      console.log(`not ok - ${name}`);
      throw error;
    }
  }

  async state() {
    const state = await this.page.evaluate(() => window.__xq.state());
    if (state) this.lastState = state;
    return state;
  }

  // Polls the game's state until `done` holds for it; fails with `what` after `guardMs`.
  async waitState(what, done, guardMs = STEP_GUARD_MS) {
    const until = Date.now() + guardMs;
    for (;;) {
      const state = await this.state();
      if (state && done(state)) return state;
      if (Date.now() > until) throw new Failure(`${what} (never happened)`);
      await sleep(50);
    }
  }

  async rect(target) {
    const text = await this.page.evaluate(
      (t) => window.Module.ccall('xq_page_rect', 'string', ['string'], [t]), target);
    return text && text !== 'null' ? JSON.parse(text) : null;
  }

  // Waits until the target is shown and holds still (a popup scaling in, a slide landing).
  async steadyRect(target) {
    const until = Date.now() + STEP_GUARD_MS;
    let previous = null;
    let still = 0;
    for (;;) {
      const rect = await this.rect(target);
      if (rect && previous && JSON.stringify(rect) === JSON.stringify(previous)) {
        if (++still >= 3) return rect;
      } else {
        still = 0;
      }
      previous = rect;
      if (Date.now() > until)
        throw new Failure(`${target} is ${rect ? 'never still' : 'not shown'}`);
      await sleep(60);
    }
  }

  // The centre of the target in page coordinates: the game's window maps onto the canvas.
  async tap(target) {
    const rect = await this.steadyRect(target);
    const state = await this.state();
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const [windowWidth, windowHeight] = state.window;
    const x = box.left + ((rect.x + rect.width / 2) * box.width) / windowWidth;
    const y = box.top + ((rect.y + rect.height / 2) * box.height) / windowHeight;
    if (!(x >= 0 && y >= 0 && x < box.left + box.width && y < box.top + box.height))
      throw new Failure(`${target} lies outside the canvas at (${x}, ${y})`);
    await this.page.touchscreen.tap(x, y);
  }

  async screenshot(name) {
    this.shot += 1;
    const file = path.join(SHOTS, `${String(this.shot).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({ path: file });
  }

  // The screens and popups shown, and the one on top (the last child shown).
  static top(state) {
    return state.shown[state.shown.length - 1];
  }

  static describe(state) {
    return state ? JSON.stringify(state) : 'no state';
  }

  expect(condition, message) {
    if (!condition) throw new Failure(`${message}; state ${GameTest.describe(this.lastState)}`);
  }

  async checkLayout(where) {
    const page = await this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const r = canvas.getBoundingClientRect();
      const doc = document.documentElement;
      return {
        dpr: window.devicePixelRatio,
        scrollHeight: doc.scrollHeight,
        scrollWidth: doc.scrollWidth,
        innerHeight: window.innerHeight,
        innerWidth: window.innerWidth,
        css: [r.width, r.height],
        backing: [canvas.width, canvas.height],
      };
    });
    this.expect(page.scrollHeight <= page.innerHeight && page.scrollWidth <= page.innerWidth,
                `${where}: the page scrolls (${page.scrollWidth}x${page.scrollHeight} in ` +
                `${page.innerWidth}x${page.innerHeight})`);
    this.expect(page.dpr === 2, `${where}: devicePixelRatio is ${page.dpr}, not 2`);
    for (const i of [0, 1]) {
      this.expect(Math.abs(page.backing[i] - page.css[i] * page.dpr) <= 1,
                  `${where}: the canvas's backing store ${page.backing.join('x')} is not ` +
                  `${page.dpr} times its CSS size ${page.css.join('x')}`);
    }
    this.expect(page.css[0] === page.innerWidth && page.css[1] === page.innerHeight,
                `${where}: the canvas (${page.css.join('x')}) does not fill the ` +
                `${page.innerWidth}x${page.innerHeight} page`);
  }

  async run() {
    fs.mkdirSync(SHOTS, { recursive: true });
    await this.open();
    const page = this.page;

    let timings = null;
    await this.check('the page starts the game', async () => {
      const response = await page.goto(this.url, { waitUntil: 'load' });
      this.expect(response && response.ok(), `the page answered ${response && response.status()}`);
      await this.screenshot('loading');
      await this.waitState('the game answering its state', () => true, START_GUARD_MS);
      this.expect(await page.evaluate(() => window.crossOriginIsolated),
                  'the page is not cross-origin isolated');
      await this.waitState('the main menu showing',
                           (s) => s.shown.includes(MENU) && !s.shown.includes(SPLASH),
                           START_GUARD_MS);
      timings = await page.evaluate(() => ({ firstState: window.__xq.firstState,
                                            menuShown: window.__xq.menuShown }));
      this.expect(await page.evaluate(() => window.__xq.watchSync()),
                  'the page has no writer of the data to IndexedDB (Module.xqSyncData)');
      this.expect(this.pageErrors.length === 0, `the page threw: ${this.pageErrors[0]}`);
    });
    this.figures.push(`navigation to the game's first frame: ${timings.firstState.toFixed(0)} ms`);
    this.figures.push(`navigation to the main menu: ${timings.menuShown.toFixed(0)} ms`);

    await this.check('the first start asks for the language, and English is chosen', async () => {
      const state = await this.waitState('the language choice showing',
                                         (s) => GameTest.top(s) === LANGUAGE);
      this.expect(state.shown.includes(MENU), 'the language choice is not over the main menu');
      await this.steadyRect(LANGUAGE_PANEL);
      await this.screenshot('language-choice');
      this.expect(await this.rect(`${ENGLISH_CARD}/CurrentLanguage`) === null,
                  'English is picked before it is tapped on a Vietnamese phone');
      await this.tap(ENGLISH_CARD);
      await this.waitState('English being picked', () => true);
      const until = Date.now() + STEP_GUARD_MS;
      while (await this.rect(`${ENGLISH_CARD}/CurrentLanguage`) === null) {
        if (Date.now() > until) throw new Failure('tapping the English card did not pick it');
        await sleep(50);
      }
      await this.screenshot('language-english');
      await this.tap(`${LANGUAGE_PANEL}/OkButton`);
      await this.waitState('the language choice closing onto the main menu',
                           (s) => GameTest.top(s) === MENU);
    });

    await this.check('the main menu fills the page, crisp and without scrolling', async () => {
      const state = await this.state();
      this.expect(!state.shown.includes(YES_NO), 'a first start offers to continue a game');
      this.expect(!state.shown.includes(ROOM), 'the game screen is shown under the menu');
      await this.steadyRect(CLASSIC_BUTTON);
      await this.screenshot('main-menu');
      await this.checkLayout('the main menu');
    });

    await this.check('Classic opens the board at the start, Red to move', async () => {
      await this.tap(CLASSIC_BUTTON);
      const state = await this.waitState('the game screen showing on top',
                                         (s) => GameTest.top(s) === ROOM && !s.moving);
      this.expect(!state.shown.includes(MENU), 'the main menu is still shown under the board');
      this.expect(state.fen === START_FEN, `the board is not at the start: "${state.fen}"`);
      this.expect(state.moves === 0 && !state.botThinking, 'the game is not at its first move');
      // A new player's first game opens with the level choice; OK keeps the level.
      await this.steadyRect(LEVEL_CHOICE_OK);
      await this.screenshot('first-level-choice');
      await this.tap(LEVEL_CHOICE_OK);
      const until = Date.now() + STEP_GUARD_MS;
      while (await this.rect(LEVEL_CHOICE_OK) !== null) {
        if (Date.now() > until) throw new Failure('OK did not close the level choice');
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      await this.steadyRect('piece:h2');
      await this.screenshot('board');
      await this.checkLayout('the board');
    });

    const syncsBefore = await page.evaluate(() => window.__xq.syncRequests);
    await this.check('tapping the cannon and its target plays h2-e2', async () => {
      this.expect(await this.rect('marker:e2') === null, 'a move marker shows before a tap');
      await this.tap('piece:h2');
      await this.steadyRect('marker:e2');
      await this.screenshot('cannon-selected');
      await page.evaluate(() => {
        window.__xq.frameGaps = [];
      });
      await this.tap('marker:e2');
      const state = await this.waitState('the move being played', (s) => s.moves >= 1);
      this.expect(state.moves === 1, `${state.moves} moves after one tap-tap`);
      this.expect(state.fen === AFTER_CANNON_FEN, `the board after h2-e2 is "${state.fen}"`);
      await this.screenshot('cannon-moved');
    });

    let afterBot = null;
    await this.check('the bot answers with a move of Black', async () => {
      const state = await this.waitState('the bot answering',
                                         (s) => s.moves >= 2 && !s.botThinking && !s.moving,
                                         BOT_GUARD_MS);
      const gaps = await page.evaluate(() => {
        const kept = window.__xq.frameGaps;
        window.__xq.frameGaps = null;
        return kept;
      });
      this.figures.push(gaps.length === 0
        ? 'frames while the bot searched: none (it answered within a frame)'
        : `frames while the bot searched: ${gaps.length}, median ${median(gaps).toFixed(1)} ms, ` +
          `longest ${Math.max(...gaps).toFixed(1)} ms`);
      this.expect(state.moves === 2, `${state.moves} moves after the bot's answer`);
      this.expect(state.fen.endsWith(' w'), `Red is not to move after the bot: "${state.fen}"`);
      // Black's pieces alone, every other square a dot: the bot's move changed them.
      const black = (fen) => fen.split(' ')[0].replace(/[A-Z]/g, '.');
      this.expect(black(state.fen) !== black(AFTER_CANNON_FEN),
                  `no Black piece moved: "${state.fen}"`);
      afterBot = state;
      await this.screenshot('bot-answered');
    });

    await this.check('the game is written to IndexedDB', async () => {
      const until = Date.now() + STEP_GUARD_MS;
      for (;;) {
        const sync = await page.evaluate(() => ({ ...window.__xq, now: performance.now() }));
        this.expect(sync.syncFailures === 0, 'a write of the data to IndexedDB failed');
        // Both moves were written, no write is running, and none was asked for a while.
        if (sync.syncRequests - syncsBefore >= 2 && !sync.syncBusy &&
            sync.now - sync.lastSyncRequest > 500)
          break;
        if (Date.now() > until)
          throw new Failure(`the data was not written to IndexedDB (${sync.syncRequests - syncsBefore} ` +
                            `writes asked since the move, ${sync.syncBusy ? 'one' : 'none'} running)`);
        await sleep(100);
      }
    });

    await this.check('after a reload the main menu offers to continue the game', async () => {
      await page.reload({ waitUntil: 'load' });
      await this.waitState('the game starting again', () => true, START_GUARD_MS);
      const state = await this.waitState('the offer to continue showing over the main menu',
                                         (s) => GameTest.top(s) === YES_NO, START_GUARD_MS);
      this.expect(state.shown.includes(MENU), 'the offer is not over the main menu');
      this.expect(!state.shown.includes(LANGUAGE), 'the language is asked for again');
      this.expect(!state.shown.includes(ROOM), 'the game screen shows before the offer is taken');
      await this.steadyRect(YES_BUTTON);
      await this.screenshot('continue-offer');
    });

    await this.check('continuing brings back the board as it was left', async () => {
      await this.tap(YES_BUTTON);
      const state = await this.waitState('the game screen showing on top',
                                         (s) => GameTest.top(s) === ROOM && !s.moving);
      this.expect(state.fen === afterBot.fen,
                  `the board is "${state.fen}", it was left at "${afterBot.fen}"`);
      this.expect(state.moves === afterBot.moves,
                  `${state.moves} moves kept, ${afterBot.moves} were played`);
      await this.steadyRect('piece:e2');
      await this.screenshot('continued');
      this.expect(this.pageErrors.length === 0, `the page threw: ${this.pageErrors[0]}`);
    });
  }
}

async function main() {
  const url = process.argv[2] || process.env.XQ_WEB_URL;
  if (!url) {
    console.error('usage: node tests/web/game.test.mjs <site address>');
    process.exit(2);
  }
  const test = new GameTest(url);
  let failure = null;
  try {
    await test.run();
  } catch (error) {
    failure = error;
    if (test.passed + test.failed === 0) test.failed = 1;
    if (test.page) {
      await test.screenshot('failure').catch(() => {});
    }
  } finally {
    await test.close();
  }
  for (const figure of test.figures) console.log(figure);
  const problems = test.console.filter((line) => /^\[(error|pageerror|crash)\]/.test(line));
  if (!failure && problems.length > 0) {
    console.log(`the page's console reported ${problems.length} error(s):`);
    for (const line of problems) console.log(`  ${line}`);
  }
  if (failure) {
    console.log(`FAILED: ${failure instanceof Failure ? failure.message : failure.stack || failure}`);
    console.log(`last state: ${GameTest.describe(test.lastState)}`);
    console.log(`--- the page's console (${test.console.length} lines) ---`);
    for (const line of test.console) console.log(line);
    console.log('--- end of the console ---');
  }
  console.log(`screenshots: ${SHOTS}`);
  console.log(`${test.passed} passed, ${test.failed} failed`);
  process.exit(failure ? 1 : 0);
}

main();
