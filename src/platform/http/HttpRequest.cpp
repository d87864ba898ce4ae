#include "platform/http/HttpRequest.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>

#include "platform/async/FrameLoop.h"

namespace moonvale {
namespace {

/// The system's proxy settings, except that this machine is always reached directly.
class DirectToLoopback final : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (query.peerHostName() == "localhost" || QHostAddress(query.peerHostName()).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

QNetworkAccessManager& Network() {
    static QNetworkAccessManager* const network = [] {
        auto* created = new QNetworkAccessManager(QCoreApplication::instance());
        created->setProxyFactory(new DirectToLoopback);
        return created;
    }();
    return *network;
}

QNetworkReply* PostForm(const QNetworkRequest& request, const std::vector<FormSection>& sections) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormSection& section : sections) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", QByteArray::fromStdString("form-data; name=\"" + section.name + '"'));
        if (section.isBinary)
            part.setRawHeader("Content-Type", "application/octet-stream");
        part.setBody(QByteArray::fromStdString(section.data));
        form->append(part);
    }
    QNetworkReply* reply = Network().post(request, form);
    form->setParent(reply);
    return reply;
}

float Fraction(qint64 done, qint64 total) {
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
}

/// Scheme, host and port, which together name one server.
std::string Origin(const QUrl& url) {
    const int port = url.port(url.scheme() == "https" ? 443 : 80);
    return fmt::format("{}://{}:{}", url.scheme().toStdString(), url.host().toLower().toStdString(), port);
}

/// Requests live on the main thread.
std::set<std::string> trusted;

}  // namespace

void HttpRequest::TrustServers(const std::vector<std::string>& urls) {
    for (const std::string& url : urls)
        if (const QUrl parsed(QString::fromStdString(url)); parsed.isValid() && !parsed.host().isEmpty())
            trusted.insert(Origin(parsed));
}

/// Mirrors a reply into an `HttpState` for as long as it lives.
class HttpRequest::Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, HttpState& state, std::uint64_t maxAnswerBytes)
        : reply_(reply), state_(state), maxAnswerBytes_(maxAnswerBytes) {
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            state_.downloadedBytes = received;
            state_.downloadProgress = Fraction(received, total);
            if (std::cmp_greater(received, maxAnswerBytes_))
                Refuse(HttpState::TooLarge);
        });
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
            state_.uploadedBytes = std::max<std::uint64_t>(state_.uploadedBytes, sent);
            state_.uploadProgress = std::max(state_.uploadProgress, Fraction(sent, total));
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::OnHead);
        connect(reply, &QNetworkReply::redirected, this, &Transfer::OnRedirect);
        connect(reply, &QNetworkReply::finished, this, &Transfer::OnFinished);
    }

    ~Transfer() override {
        if (!reply_)
            return;
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }

private:
    /// A server that stalls on purpose says so, so that a virtual clock can run on to the time-out; only what arrives
    /// meanwhile still counts.
    void OnHead() {
        if (reply_->hasRawHeader("X-Stalled")) {
            disconnect(reply_, &QNetworkReply::finished, this, nullptr);
            holdsTheClock_.reset();
        }
        bool isNumber = false;
        const qint64 promised = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&isNumber);
        if (isNumber && std::cmp_greater(promised, maxAnswerBytes_))
            Refuse(HttpState::TooLarge);
    }

    /// A form carries tokens, and a package is trusted for where it comes from.
    void OnRedirect(const QUrl& target) {
        const QUrl from = reply_->request().url(), to = from.resolved(target);
        const bool dropsEncryption = from.scheme() == "https" && to.scheme() != "https";
        if (!dropsEncryption && (to.scheme() == "http" || to.scheme() == "https") &&
            (Origin(to) == Origin(from) || trusted.contains(Origin(to))))
            Q_EMIT reply_->redirectAllowed();
        else
            Refuse(HttpState::Redirected);
    }

    void Refuse(std::string_view reason) {
        if (!refusal_.empty())
            return;
        refusal_ = reason;
        reply_->abort();
    }

    void OnFinished() {
        holdsTheClock_.reset();
        if (!refusal_.empty()) {
            state_.Fail(refusal_);
            FrameLoop::Wake();
            return;
        }
        state_.responseCode = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            state_.responseHeaders[name.toLower().toStdString()] = value.toStdString();
        state_.body = reply_->isOpen() ? reply_->readAll().toStdString() : "";
        state_.downloadedBytes = state_.body.size();
        state_.isDone = true;

        // Qt's codes below 200 are failures of the connection; the others restate the status.
        const QNetworkReply::NetworkError error = reply_->error();
        const bool isBroken = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
        if (error == QNetworkReply::OperationCanceledError) {
            state_.Fail(HttpState::TimedOut);
        } else if (!isBroken && state_.responseCode >= 400) {
            state_.isHttpError = true;
            state_.error =
                fmt::format("HTTP/1.1 {} {}", state_.responseCode,
                            reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString());
        } else if (error != QNetworkReply::NoError) {
            state_.Fail(reply_->errorString().toStdString());
        } else if (IsCutShort()) {
            // Qt now and then reports a connection that closed before the promised end of the body as a success.
            state_.Fail("Connection closed");
        }
        FrameLoop::Wake();
    }

    /// Fewer bytes than the head promised. A compressed body is measured after decoding, so it cannot be told.
    bool IsCutShort() const {
        if (reply_->operation() == QNetworkAccessManager::HeadOperation || reply_->hasRawHeader("Content-Encoding"))
            return false;
        bool isNumber = false;
        const qint64 promised = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&isNumber);
        return isNumber && std::cmp_less(state_.body.size(), promised);
    }

    QPointer<QNetworkReply> reply_;
    HttpState& state_;
    std::uint64_t maxAnswerBytes_;
    std::string refusal_;
    std::shared_ptr<void> holdsTheClock_ = FrameLoop::BeginOutsideWork();
};

HttpRequest::HttpRequest(Method method, std::string url, std::vector<FormSection> form, std::uint64_t maxAnswerBytes)
    : method_(method), url_(std::move(url)), form_(std::move(form)), maxAnswerBytes_(maxAnswerBytes) {}

HttpRequest::~HttpRequest() = default;

Task<> HttpRequest::Send(int timeout) {
    if (state_.isDone)
        co_return;
    const QUrl url(QString::fromStdString(url_));
    // Addresses come from servers, and Qt would also read local files.
    if (url.scheme() != "http" && url.scheme() != "https") {
        state_.Fail("Not an http or https address");
        co_return;
    }

    QNetworkRequest request(url);
    // A virtual clock stands still meanwhile, so a silent server needs a limit on the wall clock too.
    request.setTransferTimeout(timeout * 1000);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    transfer_ = std::make_unique<Transfer>(method_ == Method::Post   ? PostForm(request, form_)
                                           : method_ == Method::Head ? Network().head(request)
                                                                     : Network().get(request),
                                           state_, maxAnswerBytes_);

    const double deadline = FrameLoop::realTime() + timeout;
    while (!state_.isDone) {
        co_await NextFrame();
        // A server that is sending, however slowly, would send the same way again.
        if (timeout > 0 && FrameLoop::realTime() >= deadline)
            Stop(state_.downloadedBytes > 0 ? HttpState::TooSlow : HttpState::TimedOut);
    }
    transfer_.reset();
}

void HttpRequest::Abort() { Stop(HttpState::Aborted); }

void HttpRequest::Stop(std::string_view reason) {
    if (state_.isDone)
        return;
    transfer_.reset();
    state_.Fail(reason);
}

}  // namespace moonvale
