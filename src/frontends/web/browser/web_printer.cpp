/*
 * Hands the bytes gathered since the last job to the page, raw and laid out as sheets; an empty
 * job opens nothing.
 */
#include "frontends/web/browser/web_printer.h"

#include "frontends/web/browser/page_bridge.h"
#include "frontends/web/print_page.h"

namespace jk {

void WebPrinterDevice::endJob() {
  if (job_.empty()) return;
  const std::string job = std::move(job_);
  // A moved-from string may hold anything, so it is cleared for the next job to start empty.
  job_.clear();
  page::printJob(job, printPageJson(job, paper_));
}

}  // namespace jk
