/*
 * Turns the CUPS scheduler's answers into what printing reports, reaching libcups only through the
 * CupsLibrary function table. A failed request becomes ServerStopped when the connection itself
 * broke and Refused when the server answered no. A job the scheduler took is checked with a
 * Get-Job-Attributes request on its job URI. The printer's page is found from the user's media
 * option, then the printer's default media, and falls back to A4 with no margins.
 */
#include "cups_answers.h"

#include <QPageSize>
#include <QSizeF>
#include <cstring>

#include "cups_handles.h"

namespace tarvel {

namespace {

// The words the scheduler gave with a job it stopped.
QString stoppedJobReason(const CupsLibrary& cups, ipp_t* job) {
    // The state message is preferred only when it holds text; next comes the first keyword of
    // job-state-reasons, and with neither the reason stays empty.
    if (ipp_attribute_t* message = cups.ippFindAttribute(job, "job-printer-state-message", IPP_TAG_TEXT)) {
        const QString reason = QString::fromUtf8(cups.ippGetString(message, 0, nullptr));
        if (!reason.isEmpty()) return reason;
    }
    if (ipp_attribute_t* reasons = cups.ippFindAttribute(job, "job-state-reasons", IPP_TAG_KEYWORD))
        return QString::fromUtf8(cups.ippGetString(reasons, 0, nullptr));
    return {};
}

// The name of the paper the printer is to print on, or null.
const char* printerMedia(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    // The destination's own options hold the user's choice; only when there is none is the
    // printer's default asked for.
    if (const char* chosen = cups.cupsGetOption("media", dest->num_options, dest->options)) return chosen;
    ipp_attribute_t* printerDefault = cups.cupsFindDestDefault(http, dest, info, "media");
    return printerDefault ? cups.ippGetString(printerDefault, 0, nullptr) : nullptr;
}

}  // namespace

QString serverReason(const CupsLibrary& cups) {
    const QString message = QString::fromUtf8(cups.cupsLastErrorString());
    const QString code = QString::fromUtf8(cups.ippErrorString(cups.cupsLastError()));
    // With message "Destination is not accepting jobs." and a different code, the result is
    // "message (code)"; an empty message or one equal to the code gives just the code.
    return message.isEmpty() || message == code ? code : message + " (" + code + ")";
}

PrintOutcome failedRequestOutcome(const CupsLibrary& cups, http_t* http, const cups_dest_t* dest) {
    const QString printer = dest ? QString::fromUtf8(dest->name) : QString();
    // A nonzero httpError is an errno value from the connection, so strerror words it; otherwise
    // the server itself answered with a refusal.
    if (cups.httpError(http) != 0)
        return {PrintOutcome::ServerStopped, printer, QString::fromLocal8Bit(std::strerror(cups.httpError(http))), {}};
    return {PrintOutcome::Refused, printer, serverReason(cups), {}};
}

PrintOutcome takenJobOutcome(const CupsLibrary& cups, http_t* http, int jobId, const cups_dest_t* dest) {
    const QString printer = QString::fromUtf8(dest->name);
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(), "/jobs/%d",
                          jobId);
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    const IppMessage response(cups.cupsDoRequest(http, request, "/jobs/"), FreeIpp{&cups});
    // A null answer or any status above IPP_STATUS_OK_EVENTS_COMPLETE is a failed request, worded
    // as for any other.
    if (!response || cups.ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return failedRequestOutcome(cups, http, dest);
    ipp_attribute_t* state = cups.ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    // A missing job-state or one below IPP_JSTATE_CANCELED counts as Printed; any other state is
    // Refused in the scheduler's words.
    if (!state || cups.ippGetInteger(state, 0) < IPP_JSTATE_CANCELED) return {PrintOutcome::Printed, printer, {}, {}};
    return {PrintOutcome::Refused, printer, stoppedJobReason(cups, response.get()), {}};
}

QPageLayout printerPageLayout(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    const char* media = printerMedia(cups, http, dest, info);
    cups_size_t size{};
    // The `||` tries the named media first and asks for the default size only if there is no name
    // or its lookup fails.
    const bool known =
        (media && cups.cupsGetDestMediaByName(http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size)) ||
        cups.cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    // For A4, libcups gives width 21000 and length 29700, which become 210 × 297 mm; the margins
    // are divided by 100 the same way.
    if (!known || size.width <= 0 || size.length <= 0)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    // libcups measures in hundredths of a millimetre.
    const QPageSize pageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return QPageLayout(pageSize, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

}  // namespace tarvel
