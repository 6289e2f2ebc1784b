// The benchmarks built for WebAssembly run in node, where the thread's processor time
// (CLOCK_PROCESS_CPUTIME_ID, CLOCK_THREAD_CPUTIME_ID) is there to read: node's own, which
// is this program's one thread of work. A frame measured on the wall clock would count
// whatever else the machine was doing, and the native figures beside it do not.
mergeInto(LibraryManager.library, {
  clock_gettime__deps: ['emscripten_get_now', 'emscripten_get_now_is_monotonic', '$setErrNo'],
  clock_gettime: function(clk_id, tp) {
    var now;
    if (clk_id === 0) {
      now = Date.now();
    } else if ((clk_id === 1 || clk_id === 4) && _emscripten_get_now_is_monotonic) {
      now = _emscripten_get_now();
    } else if ((clk_id === 2 || clk_id === 3) && typeof process !== 'undefined') {
      var u = process.cpuUsage();
      now = (u.user + u.system) / 1000;
    } else {
      setErrNo(28);
      return -1;
    }
    HEAP32[tp >> 2] = (now / 1000) | 0;
    HEAP32[(tp + 4) >> 2] = ((now % 1000) * 1000 * 1000) | 0;
    return 0;
  },
});
