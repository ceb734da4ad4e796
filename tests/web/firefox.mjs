// Debian's Firefox driven over WebDriver BiDi by puppeteer-core, behind the
// few calls of playwright's that the browser tests make, so that the same
// tests play the page in both engines. Headless Firefox takes mouse input
// over BiDi but not keys for a focused button, so the keyboard's tests stay
// in Chromium.
import { createRequire } from 'node:module';

// puppeteer-core lives in the build tree, found through NODE_PATH.
const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

const WAIT = 30_000;

class Locator {
  constructor(page, selector) {
    this.page = page;
    this.selector = selector;
  }

  element(options = {}) {
    return this.page.waitForSelector(this.selector, { timeout: WAIT, ...options });
  }

  locator(inner) { return new Locator(this.page, `${this.selector} ${inner}`); }
  async click() { await (await this.element({ visible: true })).click(); }
  async evaluate(fn, arg) { return (await this.element()).evaluate(fn, arg); }
  evaluateAll(fn) { return this.page.$$eval(this.selector, fn); }
  textContent() { return this.evaluate((element) => element.textContent); }
  inputValue() { return this.evaluate((field) => field.value); }
  async boundingBox() { return (await this.element()).boundingBox(); }
  async isVisible() { return (await this.page.$(this.selector))?.isVisible() ?? false; }
  async count() { return (await this.page.$$(this.selector)).length; }
  async focus() { await (await this.element()).focus(); }

  async waitFor({ state = 'visible' } = {}) {
    await this.element(state === 'hidden' ? { hidden: true } : { visible: state === 'visible' });
  }
}

class Page {
  constructor(inner) {
    this.inner = inner;
    this.keyboard = inner.keyboard;
    this.mouse = {
      move: (x, y, options) => inner.mouse.move(x, y, options),
      down: () => inner.mouse.down(),
      up: () => inner.mouse.up(),
    };
  }

  locator(selector) { return new Locator(this.inner, selector); }
  click(selector) { return this.locator(selector).click(); }
  evaluate(fn, arg) { return this.inner.evaluate(fn, arg); }
  waitForFunction(fn, arg) { return this.inner.waitForFunction(fn, { timeout: WAIT }, arg); }
  addInitScript(fn, arg) { return this.inner.evaluateOnNewDocument(fn, arg); }
  goto(url) { return this.inner.goto(url); }
  reload(options) { return this.inner.reload(options); }
  title() { return this.inner.title(); }
  url() { return this.inner.url(); }
  screenshot(options) { return this.inner.screenshot(options); }

  async fill(selector, text) {
    await this.locator(selector).evaluate((field) => { field.value = ''; });
    await this.inner.type(selector, text);
  }

  on(event, listener) {
    if (event === 'console') {
      this.inner.on('console', (message) => listener({ type: () => message.type(), text: () => message.text() }));
    } else if (event === 'dialog') {
      this.inner.on('dialog', (dialog) => listener({ type: () => dialog.type(), dismiss: () => dialog.dismiss() }));
    } else {
      this.inner.on(event, listener);
    }
  }
}

// A browser context: its own pages, language, screen size and, when routed,
// every request the page makes answered by the route.
class Context {
  constructor(inner, { locale, viewport }) {
    this.inner = inner;
    this.locale = locale;
    this.viewport = viewport;
    this.requestListeners = [];
    this.router = null;
  }

  on(event, listener) {
    if (event !== 'request') throw new Error(`no ${event} events here`);
    this.requestListeners.push(listener);
  }

  async route(pattern, router) { this.router = router; }

  async newPage() {
    const inner = await this.inner.newPage();
    await inner.setViewport(this.viewport);
    // The browser's language, as the page reads it for its decimal separator.
    await inner.evaluateOnNewDocument((locale) => {
      Object.defineProperty(navigator, 'language', { get: () => locale });
      Object.defineProperty(navigator, 'languages', { get: () => [locale] });
    }, this.locale);
    if (this.router) await inner.setRequestInterception(true);
    inner.on('request', (request) => {
      // Without the fragment, as playwright reports a request: Firefox
      // keeps it, and no server ever sees it.
      const asked = { url: () => request.url().split('#')[0] };
      for (const listener of this.requestListeners) listener(asked);
      if (!this.router) return;
      this.router({
        request: () => asked,
        continue: () => request.continue(),
        abort: () => request.abort(),
        fulfill: ({ contentType, headers, body }) => request.respond({ contentType, headers, body }),
      });
    });
    return new Page(inner);
  }

  close() { return this.inner.close(); }
}

// headless: false for a window on the display; prefs: Firefox's own
// settings for this run.
export async function launchFirefox({ headless = true, prefs = {} } = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.TARVELO_FIREFOX ?? '/usr/bin/firefox-esr',
    headless,
    extraPrefsFirefox: prefs,
  });
  return {
    async newContext({ locale = 'pt-PT', viewport = { width: 1400, height: 950 } } = {}) {
      return new Context(await browser.createBrowserContext(), { locale, viewport });
    },
    close: () => browser.close(),
  };
}
