/*
 * Hands each finished print job to the page, both raw and laid out as JSON; empty jobs are
 * dropped.
 */
#include "hosts/web/browser/web_printer.h"

#include "hosts/web/browser/page_bridge.h"
#include "hosts/web/print_page.h"

namespace jk {

void WebPrinterDevice::endJob() {
  if (job_.empty()) return;
  const std::string job = std::move(job_);
  job_.clear();
  page::printJob(job, printPageJson(job, paper_));
}

}  // namespace jk
