// The browser backend's functions called from C++ (linked with --js-library).
mergeInto(LibraryManager.library, {
  // Writes the data directory to IndexedDB (the writer lives in WebPreRun.js).
  xq_sync_data__proxy: 'async',
  xq_sync_data: function() {
    if (Module['xqSyncData']) Module['xqSyncData']();
  },
  xq_is_online: function() {
    return (typeof navigator === 'undefined' || navigator.onLine !== false) ? 1 : 0;
  },
  xq_game_ended__proxy: 'async',
  xq_game_ended: function() {
    if (Module['onGameEnded']) Module['onGameEnded']();
  },
});
