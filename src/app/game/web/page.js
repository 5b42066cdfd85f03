// The page around the game: the loading bar while the data downloads, the canvas the game
// draws into, no scrolling, zooming or text selection, and a message when the game cannot run.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');

  function show(text) { status.textContent = text; }
  function fail(text) {
    loading.style.display = 'flex';
    fill.style.background = '#b04030';
    show(text);
  }

  if (!window.crossOriginIsolated) {
    fail('This page must be served with the Cross-Origin-Opener-Policy and ' +
         'Cross-Origin-Embedder-Policy headers (see the README).');
  }

  // A double tap or a pinch never zooms the page; the game reads the touches itself.
  ['gesturestart', 'dblclick'].forEach(function(name) {
    document.addEventListener(name, function(event) { event.preventDefault(); }, {passive: false});
  });
  document.addEventListener('touchmove', function(event) { event.preventDefault(); }, {passive: false});
  canvas.addEventListener('webglcontextlost', function(event) {
    event.preventDefault();
    fail('The graphics context was lost; reload the page to go on.');
  }, false);

  window.Module = {
    canvas: canvas,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    setStatus: function(text) {
      // "Downloading data... (done/total)" while the data file arrives.
      var match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (match) {
        var part = Number(match[1]) / Number(match[2]);
        fill.style.width = Math.round(part * 100) + '%';
        show('Loading… ' + Math.round(part * 100) + '%');
      } else if (text) {
        show(text.replace('...', '…'));
      }
    },
    monitorRunDependencies: function(left) {
      if (left === 0) fill.style.width = '100%';
    },
    onRuntimeInitialized: function() {
      loading.style.display = 'none';
      canvas.focus();
    },
    onGameEnded: function() {
      fail('The game has ended. Reload the page to play again.');
    },
    onAbort: function(what) {
      fail('The game stopped: ' + what + '. Reload the page to go on.');
    },
  };
  window.addEventListener('error', function(event) {
    if (String(event.message || '').indexOf('xiangqi') >= 0) fail(String(event.message));
  });
})();
