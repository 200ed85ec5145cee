#include "app/run_program.h"
#include "frontends/web/browser/browser_file_store.h"
#include "frontends/web/browser/page_bridge.h"
#include "frontends/web/browser/web_host.h"
#include "printing/layout/locale_paper.h"

// The program on the page: runs once, from the page's load to its end (Q, QUIT PROGRAM, the error
// screen, or the tab closing), then tells the page how it ended.
int main() {
  int status = 0;
  {
    // Printouts go on the paper of the browser's place, as on a system with that locale.
    jk::MessageLog log;
    jk::WebHost host(jk::paperOfLocaleName(jk::page::language()).value_or(jk::PaperSize::Letter),
                     log);
    jk::BrowserFileStore files;
    status = jk::exitStatus(jk::runProgram(host, files));
  }
  jk::page::ended(status);
  return status;
}
