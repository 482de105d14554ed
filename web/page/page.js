// The page's behaviour, as the window's: every change of the input line is
// evaluated into the output line and announced; a text that is no
// expression leaves the output as it is; an arithmetic fault opens the error
// box, after which the input line has the focus again.
'use strict';

(function startPage() {
  const input = document.getElementById('edit1');
  const output = document.getElementById('edit2');
  const notice = document.getElementById('result-notice');
  const errorBox = document.getElementById('error-box');
  const errorMessage = document.getElementById('error-message');
  let core = null;

  // Each line selects all of its text when the keyboard brings the focus
  // to it, not when a click or the closing error box does.
  let selectOnFocus = true;
  for (const line of [input, output]) {
    line.addEventListener('mousedown', () => {
      selectOnFocus = document.activeElement === line;
    });
    line.addEventListener('focus', () => {
      if (selectOnFocus) line.select();
      selectOnFocus = true;
    });
  }
  // Each result is heard once, an equal one too. The region is emptied at
  // once and given the text a moment later, so that a screen reader sees
  // the text come in rather than stay; and every other text ends in a
  // no-break space, which readers do not speak, so that two in a row are
  // never the same text, which a reader drops as a duplicate. Results that
  // come faster than the delay are heard as the last of them. The delay is
  // long enough for a screen reader to have seen the region empty.
  const kNoticeDelay = 150;
  let noticeTimer = 0;
  let noticeEnd = '';
  function announce(text) {
    silence();
    noticeEnd = noticeEnd === '' ? '\u00a0' : '';
    noticeTimer = setTimeout(() => {
      notice.textContent = text + noticeEnd;
    }, kNoticeDelay);
  }
  // Nothing left to be read again when the box closes.
  function silence() {
    clearTimeout(noticeTimer);
    notice.textContent = '';
  }

  // When the box closes, the input line has the focus again with its caret
  // and selection as they were, however the box was dismissed. Firefox gives
  // the focus back itself, before the box's close event, so that the focus
  // must not select all from the moment the box opens.
  let selectionAtFault = null;
  // The box opens empty, with the focus on itself, and shows its content
  // and moves the focus to OK a moment later. A screen reader then reads it
  // once, as a dialog with its caption and message, and then OK: opened
  // whole, the page behind it leaves the reader's view first, and the reader
  // takes a place inside the box for the focus it lost, and either reads
  // the box again from there or not at all. The delay is long enough for a
  // screen reader to have seen the page leave.
  const kErrorContentDelay = 150;
  const errorContent = document.getElementById('error-content');
  const errorOk = document.getElementById('error-ok');
  let errorContentTimer = 0;
  // The text comes as the box shows it: the module adds the final period.
  function showErrorBox(text) {
    errorMessage.textContent = text;
    selectionAtFault = [input.selectionStart, input.selectionEnd, input.selectionDirection];
    selectOnFocus = false;
    silence();
    errorBox.showModal();
    errorContentTimer = setTimeout(() => {
      errorContent.hidden = false;
      errorOk.focus();
    }, kErrorContentDelay);
  }
  errorOk.addEventListener('click', () => errorBox.close());
  errorBox.addEventListener('close', () => {
    clearTimeout(errorContentTimer);
    errorContent.hidden = true;
    input.focus();
    input.setSelectionRange(...selectionAtFault);
  });

  // The decimal separator of the browser's language, the counterpart of the
  // user's locale. A tag that Intl refuses (WebKitGTK says "C" under the C
  // locale) gives ".", as a locale that is named but not installed does.
  function takeDecimalPoint() {
    let parts = [];
    try {
      parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
    }
    const decimal = parts.find((part) => part.type === 'decimal');
    core.takeDecimalPoint(decimal ? decimal.value : '.');
  }

  function edit1Change() {
    let answer;
    try {
      answer = core.evaluateText(input.value);
    } catch (error) {
      showErrorBox(core.errorText(error.message));
      return;
    }
    if (answer.kind === 'result') {
      if (output.value !== answer.text) output.value = answer.text;
      announce(answer.text);
    } else if (answer.kind === 'fault') {
      showErrorBox(answer.message);
    }
  }

  const kNoWebAssembly =
    'The calculator cannot start: this browser runs no WebAssembly. ' +
    'It needs a current browser with WebAssembly on.';
  const kStartFailed =
    'The calculator cannot start: its WebAssembly module did not load. ' +
    'It needs a current browser with WebAssembly on.';
  class StartFailure extends Error {}

  // The module from the wasm written into the page, compiled and
  // instantiated here, so that every way it can fail ends in the one
  // rejection: no WebAssembly at all (a browser with its JIT off), a compile
  // or an instantiation that fails, or the module's own start.
  function startModule() {
    if (typeof WebAssembly !== 'object') return Promise.reject(new StartFailure(kNoWebAssembly));
    return Promise.resolve()
      .then(() => {
        const wasm = atob(document.getElementById('core-wasm').textContent);
        const wasmBinary = Uint8Array.from(wasm, (character) => character.charCodeAt(0));
        return WebAssembly.compile(wasmBinary);
      })
      .then(
        (compiled) =>
          new Promise((resolve, reject) => {
            const instantiateWasm = (imports, receiveInstance) => {
              WebAssembly.instantiate(compiled, imports).then(
                (instance) => receiveInstance(instance, compiled),
                reject,
              );
              return {};
            };
            createDuocalcModule({ instantiateWasm }).then(resolve, reject);
          }),
      );
  }

  // Said where the result would go, and read out at once; the input line
  // then takes text and answers nothing. The cause goes to the console as a
  // warning, for whoever looks into it.
  function showStartFailure(error) {
    const startFailure = document.getElementById('start-failure');
    startFailure.textContent = error instanceof StartFailure ? error.message : kStartFailed;
    console.warn('The calculator did not start:', error);
  }

  input.focus();
  startModule()
    .then((module) => {
      core = new DuocalcCore(module);
      takeDecimalPoint();
      window.addEventListener('languagechange', takeDecimalPoint);
      input.addEventListener('input', edit1Change);
      // What was typed while the module was starting.
      if (input.value !== '') edit1Change();
    })
    .catch(showStartFailure);
})();
