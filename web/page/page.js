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
  // Tab and Shift+Tab go round the two lines; with Ctrl or Alt they do not.
  const moveOn = (from, to, shift) => (event) => {
    if (event.key === 'Tab' && event.shiftKey === shift && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      to.focus();
    }
  };
  input.addEventListener('keydown', moveOn(input, output, true));
  output.addEventListener('keydown', moveOn(output, input, false));

  // A new node for every result, so that a screen reader hears an equal
  // result again.
  function announce(text) {
    const spoken = document.createElement('span');
    spoken.textContent = text;
    notice.replaceChildren(spoken);
  }

  // When the box closes, the input line has the focus again with its caret
  // and selection as they were, however the box was dismissed. Firefox gives
  // the focus back itself, before the box's close event, so that the focus
  // must not select all from the moment the box opens.
  let selectionAtFault = null;
  // The text comes as the box shows it: the module adds the final period.
  function showErrorBox(text) {
    errorMessage.textContent = text;
    selectionAtFault = [input.selectionStart, input.selectionEnd, input.selectionDirection];
    selectOnFocus = false;
    errorBox.showModal();
  }
  errorBox.addEventListener('close', () => {
    input.focus();
    input.setSelectionRange(...selectionAtFault);
  });

  // The decimal separator of the browser's language, the counterpart of the
  // user's locale.
  function takeDecimalPoint() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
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

  input.focus();
  const wasm = atob(document.getElementById('core-wasm').textContent);
  const wasmBinary = Uint8Array.from(wasm, (character) => character.charCodeAt(0));
  createDuocalcModule({ wasmBinary }).then((module) => {
    core = new DuocalcCore(module);
    takeDecimalPoint();
    window.addEventListener('languagechange', takeDecimalPoint);
    input.addEventListener('input', edit1Change);
    // What was typed while the module was starting.
    if (input.value !== '') edit1Change();
  });
})();
