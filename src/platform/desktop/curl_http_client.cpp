/*
 * Runs HTTP requests on worker threads and returns each answer to its callback through the
 * dispatcher. Get records the callback on the main side and queues a job; a worker takes it in
 * Next, fetches it and posts Deliver. The mutex guards only the queue and the stopping flag, while
 * the outstanding map has no lock and belongs to the main thread. Cancelling drops the map entry
 * and sets the job's atomic flag, which the worker polls.
 */
#include "platform/desktop/curl_http_client.hpp"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "platform/desktop/http_fetch.hpp"

namespace platform {
namespace {

struct Job {
  HttpRequestId id = 0;
  HttpRequest request;
  std::atomic<bool> cancelled{false};
};

// What only the main thread touches: the callbacks of outstanding requests. Answers posted to the
// dispatcher hold it, so they can tell that the client is gone.
struct MainSide {
  struct Outstanding {
    std::shared_ptr<Job> job;
    HttpClient::Callback done;
  };
  bool alive = true;
  std::unordered_map<HttpRequestId, Outstanding> outstanding;
};

// An id that is no longer in the map was cancelled, so its answer is dropped. The entry is erased
// before the callback runs, which lets the callback call Get or Cancel without disturbing the map
// in use here.
void Deliver(const std::shared_ptr<MainSide>& main, HttpRequestId id, HttpResponse response) {
  if (!main->alive) return;
  auto found = main->outstanding.find(id);
  if (found == main->outstanding.end()) return;
  auto done = std::move(found->second.done);
  main->outstanding.erase(found);
  done(std::move(response));
}

}  // namespace

struct CurlHttpClient::Impl {
  explicit Impl(engine::Dispatcher& d) : dispatcher(d) {}

  void Work() {
    while (auto job = Next()) {
      if (job->cancelled) continue;
      auto response = Fetch(job->request, job->cancelled);
      if (job->cancelled) continue;
      dispatcher.Post([main = mainSide, id = job->id, response = std::move(response)]() mutable {
        Deliver(main, id, std::move(response));
      });
    }
  }

  // The next queued job, or null once the client stops.
  std::shared_ptr<Job> Next() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return stopping || !queue.empty(); });
    // Tested before the queue, so jobs still waiting at shutdown are never started.
    if (stopping) return nullptr;
    auto job = std::move(queue.front());
    queue.pop_front();
    return job;
  }

  engine::Dispatcher& dispatcher;
  const std::shared_ptr<MainSide> mainSide = std::make_shared<MainSide>();
  HttpRequestId nextId = 1;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<Job>> queue;
  bool stopping = false;
  std::vector<std::thread> workers;
};

CurlHttpClient::CurlHttpClient(engine::Dispatcher& dispatcher, int parallel)
    : impl_(std::make_unique<Impl>(dispatcher)) {
  // A function-local static runs libcurl's global setup once per process, before the first worker
  // exists.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialised != CURLE_OK) engine::log::Error("Http", "libcurl did not start: {}", curl_easy_strerror(initialised));
  // At least one worker starts even when parallel is 0 or negative. The raw pointer stays valid
  // because the destructor joins the workers before impl_ goes.
  for (int i = 0; i < std::max(parallel, 1); ++i) impl_->workers.emplace_back([impl = impl_.get()] { impl->Work(); });
}

CurlHttpClient::~CurlHttpClient() {
  auto& main = *impl_->mainSide;
  main.alive = false;
  // Flagging the jobs first lets running transfers give up at their next poll, so the joins below
  // need not wait for full downloads.
  for (auto& [id, outstanding] : main.outstanding) outstanding.job->cancelled = true;
  main.outstanding.clear();
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake.notify_all();
  for (auto& worker : impl_->workers) worker.join();
}

HttpRequestId CurlHttpClient::Get(HttpRequest request, Callback done) {
  auto job = std::make_shared<Job>();
  job->id = impl_->nextId++;
  job->request = std::move(request);
  impl_->mainSide->outstanding.emplace(job->id, MainSide::Outstanding{job, std::move(done)});
  {
    std::lock_guard lock(impl_->mutex);
    impl_->queue.push_back(job);
  }
  impl_->wake.notify_one();
  return job->id;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
  auto& outstanding = impl_->mainSide->outstanding;
  auto found = outstanding.find(id);
  if (found == outstanding.end()) return;
  found->second.job->cancelled = true;
  outstanding.erase(found);
}

}  // namespace platform
