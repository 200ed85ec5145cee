// What happens on the page, told as window events named "jkcal:WHAT" with a detail, for whoever
// listens: the browser tests' hooks (tests/web/page_hooks.js) and bench/web_bench.py. The page
// itself never listens; with no listener an event costs next to nothing.
//
//   start      { storage }             the program's script is being loaded
//   running    {}                      the program's runtime is about to run main
//   screen     {}                      a new screen is on the canvas
//   key-wait   { resting }             the program waits for a key with none typed (resting: at
//                                      rest, until a key comes)
//   awake      {}                      the program goes on after a wait
//   beep       { sounded }             a beep (sounded: it reached the audio output)
//   download   { name }                a file was handed to the browser
//   print-job  { bytes, pages }        a text print job is on its sheets
//   dump       { name }                a screen dump was saved
//   import     { results }             an import of files finished
//   ended      { status }              the program has ended
export function tell(what, detail = {}) {
  window.dispatchEvent(new CustomEvent('jkcal:' + what, { detail }));
}
