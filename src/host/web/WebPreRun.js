// Runs before the game's main in the page: the data directory lives in IndexedDB (IDBFS
// mounted at /data), read back before the game starts and written back after every frame that
// changed it, and whenever the page is hidden or closed.
(function() {
  if (typeof ENVIRONMENT_IS_PTHREAD !== 'undefined' && ENVIRONMENT_IS_PTHREAD) return;
  var syncing = false;
  var again = false;
  Module['xqSyncData'] = function() {
    if (!Module['xqDataMounted']) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (error) console.warn('xiangqi: the data could not be written to IndexedDB: ' + error);
      if (Module['onDataSynced']) Module['onDataSynced'](!error);
      if (again) {
        again = false;
        Module['xqSyncData']();
      }
    });
  };
  Module['preRun'] = Module['preRun'] || [];
  if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(function() {
    ENV['XDG_DATA_HOME'] = '/data';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('xq-data');
    FS.syncfs(true, function(error) {
      if (error) console.warn('xiangqi: the saved data could not be read from IndexedDB: ' + error);
      Module['xqDataMounted'] = true;
      removeRunDependency('xq-data');
    });
  });
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') Module['xqSyncData']();
    });
    addEventListener('pagehide', function() { Module['xqSyncData'](); });
  }
})();
