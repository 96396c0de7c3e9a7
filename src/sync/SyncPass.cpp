// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncPass.h"

#include "CalDav.h"
#include "TaskItem.h"
#include "model/Tr.h"

#include "calendar/CalendarExport.h"
#include "model/DayNumbers.h"
#include "model/Records.h"

#include <QHash>
#include <QUrl>

#include <optional>

namespace MainM {

namespace {

// Hrefs come percent-encoded in one answer and not in the next.
QString KeyOf(const QUrl& collection, const QString& href)
{
    // Resolving against the collection makes relative and absolute hrefs for one resource agree.
    // Only the decoded path is kept, so "/tasks/a%20b.ics" and "/tasks/a b.ics" give the same key.
    return collection.resolved(QUrl(href)).path(QUrl::FullyDecoded);
}

// The server's task read over what both sides last agreed: what it does
// not say stays as it was.
TaskFields Resolve(const ServerTask& task, const TaskFields& base)
{
    TaskFields fields = base;
    // Name, completion and notes are taken as the server gives them, not from base. A task with no
    // DESCRIPTION therefore reads as empty notes, not as the notes last agreed.
    fields.name = task.name;
    fields.dueDate = task.dueDate.value_or(base.dueDate);
    fields.subject = task.subject.value_or(base.subject);
    fields.weighting = task.weighting.value_or(base.weighting);
    fields.openClass = task.openClass.value_or(base.openClass);
    fields.complete = task.complete;
    fields.notes = task.notes;
    return fields;
}

// The class as a decimal string, the form a conflict keeps. TakeTheirs reads it back with toInt
// and ConflictText turns it into a class name.
QString ClassText(qint16 openClass)
{
    return QString::number(openClass);
}

// Holds what the requests of one pass share: the input, the client, the collection URL that each
// href is resolved against, and the outcome being built, which RunSyncPass returns.
struct Pass
{
    const SyncInput& input;
    CalDavClient& client;
    QUrl collection;
    SyncOutcome out;

    QString Fail(const QString& error)
    {
        return error.isEmpty() ? MainM::tr("the server's answer could not be read") : error;
    }

    // Writes a task; the new version, or nothing when the server had
    // another version (or already had the task) and the write was refused.
    struct Written
    {
        // At most one of ok and refused is set; error is filled only when both are false.
        bool ok = false;
        bool refused = false; // 412: someone else wrote first
        QByteArray etag;
        QString error;
    };
    // A create sends If-None-Match: * so it succeeds only where nothing exists yet. An update
    // sends If-Match with the last known etag so it succeeds only if the server still holds that
    // version.
    Written Put(const QString& href, const QByteArray& text, const QByteArray& etag, bool create)
    {
        const QList<std::pair<QByteArray, QByteArray>> headers{
            create ? std::pair<QByteArray, QByteArray>{"If-None-Match", "*"}
                   : std::pair<QByteArray, QByteArray>{"If-Match", etag}};
        const DavAnswer answer =
            client.Request("PUT", collection.resolved(QUrl(href)), text, headers);
        // 207 from a PUT is a refusal wrapped in a multistatus (a UID
        // already held under another name).
        if (answer.status == 200 || answer.status == 201 || answer.status == 204)
            return {true, false, answer.etag, {}};
        // These are refusals, not failures: the pass goes on and the caller keeps its previous
        // text and etag for the item.
        if (answer.status == 412 || answer.status == 207 || answer.status == 409)
            return {false, true, {}, {}};
        // Any other status ends the pass. Without text from the client, the message carries the
        // number, e.g. "the server answered 500".
        return {false,
                false,
                {},
                answer.error.isEmpty() ? MainM::tr("the server answered %1").arg(answer.status)
                                       : answer.error};
    }

    QString Delete(const QString& href, const QByteArray& etag)
    {
        const DavAnswer answer =
            client.Request("DELETE", collection.resolved(QUrl(href)), {}, {{"If-Match", etag}});
        // A resource already gone (404, 410) or changed since (412) is not an error here. The
        // caller drops the item from what sync remembers either way.
        if (answer.Ok() || answer.status == 404 || answer.status == 410 || answer.status == 412)
            return {};
        return answer.error.isEmpty() ? MainM::tr("the server answered %1").arg(answer.status)
                                      : answer.error;
    }
};

// Only the ID is set on a throwaway ProjectDef, so the UID of any project ID can be worked out
// without its record.
QString UidFor(qint16 id, const QString& storeId)
{
    ProjectDef project;
    project.ID = id;
    return ProjectUid(project, storeId);
}

// Linear search for the first match; nullptr when no project with that ID is in the input.
const LocalProject* FindLocal(const std::vector<LocalProject>& projects, qint16 id)
{
    for (const LocalProject& project : projects) {
        if (project.id == id)
            return &project;
    }
    return nullptr;
}

} // namespace

QString ResourceFor(const QUrl& collection, const QString& uid)
{
    // The collection path stays percent-encoded and gets a trailing slash; the UID is encoded on
    // its own. E.g. collection "/cal/tasks" and UID "a b" give "/cal/tasks/a%20b.ics", a path that
    // Put resolves against the collection.
    QString path = collection.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QString::fromLatin1(QUrl::toPercentEncoding(uid)) + QStringLiteral(".ics");
}

FieldMerge MergeTask(const TaskFields& base, const TaskFields& ours, const ServerTask& task,
                     const QString& uid, qint16 projectId)
{
    // The server's side is read over base, so a field the server leaves out counts as unchanged
    // there.
    const TaskFields theirs = Resolve(task, base);
    FieldMerge merge{ours, {}};
    // Per field: unchanged here, so the server's value is taken (equal to base if unchanged there
    // too). Changed here and there to different values, ours stays and a conflict records theirs
    // as text. E.g. base due 100, ours 100, theirs 105 gives 105; ours 102, theirs 105 keeps 102
    // and lists "due".
    const auto field = [&](auto TaskFields::*member, const char* name, auto text) {
        if (ours.*member == base.*member)
            merge.fields.*member = theirs.*member;
        else if (theirs.*member != base.*member && theirs.*member != ours.*member)
            merge.conflicts.push_back(
                {uid, projectId, QString::fromLatin1(name), text(theirs.*member)});
    };
    const auto asText = [](const QString& value) { return value; };
    const auto asNumber = [](qint32 value) { return QString::number(value); };
    field(&TaskFields::name, "name", asText);
    // Due days are kept as date text; TakeTheirs parses it back with CIntOfDate.
    field(&TaskFields::dueDate, "due", [](qint32 day) { return CDate(day); });
    field(&TaskFields::subject, "subject", asText);
    field(&TaskFields::weighting, "weighting", asNumber);
    field(&TaskFields::openClass, "class", [](qint16 value) { return ClassText(value); });
    field(&TaskFields::notes, "notes", asText);
    // Two values only: where both changed it, they agree.
    if (ours.complete == base.complete)
        merge.fields.complete = theirs.complete;
    return merge;
}

SyncOutcome RunSyncPass(const SyncInput& input, CalDavClient& client)
{
    // Everything the pass produces is built in pass.out; out is only a shorter name for it.
    Pass pass{input, client, QUrl(input.account.collection), {}};
    SyncOutcome& out = pass.out;
    out.account = input.account;
    // A failure returns a fresh outcome, so sends and merges done earlier in the pass are not
    // reported. signInRefused comes from the client so the caller can tell a bad password from
    // other errors.
    const auto failed = [&client](const QString& error) {
        SyncOutcome failure;
        failure.error = error;
        failure.signInRefused = client.Refused();
        return failure;
    };

    // What the server has now, by href key, with versions.
    QString error;
    QHash<QString, DavResource> listed; // everything, when listed whole
    QHash<QString, DavResource> changed;
    QSet<QString> removed;
    bool whole = true;
    // Asks for changes since the stored token. Further down, an empty optional with no error leads
    // to a full listing with List.
    std::optional<DavChanges> delta =
        client.Changes(pass.collection, input.account.syncToken, &error);
    if (!error.isEmpty())
        return failed(error);
    // A refused token is retried with an empty token to get the whole collection. tokenLost stays
    // true so the result is handled as a whole listing.
    const bool tokenLost = delta && delta->tokenRefused;
    if (tokenLost)
        delta = client.Changes(pass.collection, QString(), &error);
    if (!error.isEmpty())
        return failed(error);
    // The answer is treated as a delta only when a token was sent and accepted; a first pass with
    // no token goes the whole way.
    if (delta && !tokenLost && !input.account.syncToken.isEmpty()) {
        whole = false;
        for (const DavResource& resource : delta->changed)
            changed.insert(KeyOf(pass.collection, resource.href), resource);
        // Our own writes of the last pass come back as changes.
        for (const SyncedItem& item : input.items) {
            const QString key = KeyOf(pass.collection, item.href);
            // The etag we stored from our own PUT matches the one reported, so that change is
            // dropped. A different etag means someone wrote after us and it stays.
            if (changed.contains(key) && changed.value(key).etag == item.etag.toUtf8())
                changed.remove(key);
        }
        for (const QString& href : delta->removed)
            removed.insert(KeyOf(pass.collection, href));
    } else {
        QList<DavResource> all;
        // An accepted empty-token answer already lists every resource. Otherwise (no sync support,
        // or a second refusal) the collection is listed with List.
        if (delta && !delta->tokenRefused) {
            all = delta->changed;
        } else {
            std::optional<QList<DavResource>> list = client.List(pass.collection, &error);
            if (!list)
                return failed(error);
            all = *list;
        }
        for (const DavResource& resource : all)
            listed.insert(KeyOf(pass.collection, resource.href), resource);
    }
    // With no delta at all the token is cleared, so the next pass lists whole again.
    if (delta && !delta->tokenRefused)
        out.account.syncToken = delta->token;
    else if (!delta)
        out.account.syncToken.clear();

    // Index of each stored item by key, used to tell resources new to us from known ones.
    QHash<QString, qsizetype> itemByKey;
    for (qsizetype i = 0; i < qsizetype(input.items.size()); ++i)
        itemByKey.insert(KeyOf(pass.collection, input.items[size_t(i)].href), i);
    // A whole listing is diffed against the stored items. Missing from the listing means removed,
    // a different etag means changed, and a key with no stored item is a new resource, also put
    // with the changed ones.
    if (whole) {
        for (const SyncedItem& item : input.items) {
            const QString key = KeyOf(pass.collection, item.href);
            if (!listed.contains(key))
                removed.insert(key);
            else if (listed.value(key).etag != item.etag.toUtf8())
                changed.insert(key, listed.value(key));
        }
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            if (!itemByKey.contains(it.key()))
                changed.insert(it.key(), it.value());
        }
    }
    // A server that lost everything it had of ours at once was emptied or
    // replaced, not cleared by the student: upload again, deliver nothing.
    const bool serverEmptied =
        !input.items.empty() && (tokenLost || !delta)
        && std::all_of(input.items.begin(), input.items.end(), [&](const SyncedItem& item) {
               return removed.contains(KeyOf(pass.collection, item.href));
           });

    // Only changed resources are fetched, in one request; a failed fetch ends the pass.
    QStringList hrefs;
    for (const DavResource& resource : std::as_const(changed))
        hrefs << resource.href;
    std::optional<QMap<QString, std::pair<QByteArray, QByteArray>>> fetched;
    if (!hrefs.isEmpty()) {
        fetched = client.Fetch(pass.collection, hrefs, &error);
        if (!fetched)
            return failed(error);
    }
    // Re-keyed because the fetched map uses hrefs as the server spelled them.
    QHash<QString, std::pair<QByteArray, QByteArray>> texts; // by key: text, etag
    if (fetched) {
        for (auto it = fetched->cbegin(); it != fetched->cend(); ++it)
            texts.insert(KeyOf(pass.collection, it.key()), it.value());
    }

    // linked stops a project already matched to an item from being adopted or created again
    // further down. uidsSeen stops one UID from being taken twice.
    QSet<qint16> linked; // projects that have their item
    QSet<QString> uidsSeen;
    for (const SyncedItem& item : input.items) {
        SyncedItem next = item;
        const QString key = KeyOf(pass.collection, item.href);
        const bool gone = removed.contains(key);
        const bool fresh = texts.contains(key);
        // A changed resource is read from its fresh text, an unchanged one from the text stored
        // last time. Either way server is empty when the text has no readable VTODO with a UID.
        std::optional<ServerTask> server =
            fresh ? ReadTask(texts.value(key).first) : ReadTask(item.text);
        // The stored text and etag are replaced only when the fresh text reads; an unreadable
        // fetch keeps the old ones.
        if (fresh && server) {
            next.text = texts.value(key).first;
            next.etag = QString::fromUtf8(texts.value(key).second);
        }
        const LocalProject* local = FindLocal(input.projects, item.projectId);
        uidsSeen.insert(item.uid);

        // A delivered item is only carried along until the server removes it.
        if (item.delivered) {
            if (!gone)
                out.items.push_back(next);
            continue;
        }
        if (local && !local->delivered) {
            linked.insert(local->id);
            if (gone || !server) {
                // Unedited here since the last agreement: the server's deletion means handed in.
                // If the server was emptied instead, it is uploaded again.
                if (local->fields == item.base && !serverEmptied) {
                    out.delivered.push_back(local->id); // deleted there: kept here, handed in
                    ++out.received;
                    continue;
                }
                // Edited here since: it goes back.
                const QByteArray text = PatchTask(item.text, item.uid, local->fields, input.now);
                // Recreated at the same href with If-None-Match, so a task someone put back
                // meanwhile is refused rather than overwritten.
                const Pass::Written written = pass.Put(item.href, text, {}, true);
                if (!written.ok && !written.refused)
                    return failed(written.error);
                next.text = text;
                next.etag = QString::fromUtf8(written.etag);
                next.base = local->fields;
                // Counts only a write the server took.
                out.sent += written.ok;
                out.items.push_back(next);
                continue;
            }
            const FieldMerge merge =
                MergeTask(item.base, local->fields, *server, item.uid, local->id);
            out.conflicts.insert(out.conflicts.end(), merge.conflicts.begin(),
                                 merge.conflicts.end());
            // The planner is told both what the pass saw and the merged fields, so TakeSyncOutcome
            // can keep fields edited while the pass ran.
            if (merge.fields != local->fields) {
                out.updates.push_back({local->id, local->fields, merge.fields});
                ++out.received;
            }
            // Written back only when the merge differs from what the server holds, under If-Match.
            // A refusal leaves text and etag as fetched.
            if (merge.fields != Resolve(*server, item.base)) {
                const QByteArray text = PatchTask(next.text, item.uid, merge.fields, input.now);
                const Pass::Written written = pass.Put(item.href, text, next.etag.toUtf8(), false);
                if (!written.ok && !written.refused)
                    return failed(written.error);
                if (written.ok) {
                    next.text = text;
                    next.etag = QString::fromUtf8(written.etag);
                    ++out.sent;
                }
            }
            next.base = merge.fields;
            out.items.push_back(next);
            continue;
        }
        if (local && local->delivered) {
            // Handed in here: completed there, and left alone from now on.
            if (gone || !server)
                continue;
            // A project handed in here is pushed to the server as its fields plus done. The item
            // is then marked delivered, so later passes only carry it (see the delivered branch
            // above).
            TaskFields done = local->fields;
            done.complete = true;
            if (Resolve(*server, item.base) != done) {
                const QByteArray text = PatchTask(next.text, item.uid, done, input.now);
                const Pass::Written written = pass.Put(item.href, text, next.etag.toUtf8(), false);
                if (!written.ok && !written.refused)
                    return failed(written.error);
                if (written.ok) {
                    next.text = text;
                    next.etag = QString::fromUtf8(written.etag);
                    ++out.sent;
                }
            }
            next.base = done;
            next.delivered = true;
            out.items.push_back(next);
            continue;
        }
        // Deleted here.
        if (gone || !server)
            continue;
        // Only a resource fetched this pass whose fields differ from base counts as edited there.
        // It comes back as a new project instead of being deleted.
        if (fresh && Resolve(*server, item.base) != item.base) {
            // Edited there since: an edit beats a deletion.
            out.made.push_back({item.uid, Resolve(*server, item.base)});
            next.base = Resolve(*server, item.base);
            out.items.push_back(next);
            ++out.received;
            continue;
        }
        // The deletion goes under If-Match on the last etag. Once it is done the item is not
        // carried on, so sync forgets it.
        if (const QString why = pass.Delete(item.href, next.etag.toUtf8()); !why.isEmpty())
            return failed(why);
        ++out.sent;
    }

    // Tasks new to us: made elsewhere, or ours from a pass cut short.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (itemByKey.contains(it.key()))
            continue;
        const std::optional<ServerTask> server = ReadTask(it.value().first);
        // Skips unreadable texts and UIDs already handled, e.g. one task found under a second
        // href.
        if (!server || uidsSeen.contains(server->uid))
            continue;
        uidsSeen.insert(server->uid);
        SyncedItem item;
        item.uid = server->uid;
        // The href as the server spelled it, taken from the changed entry, not the decoded key.
        item.href = changed.value(it.key()).href;
        item.etag = QString::fromUtf8(it.value().second);
        item.text = it.value().first;
        const LocalProject* ours = nullptr;
        // An open, unmatched project whose generated UID equals the server's. The loop does not
        // stop, so the last match is the one kept.
        for (const LocalProject& project : input.projects) {
            if (!project.delivered && !linked.contains(project.id)
                && server->uid == UidFor(project.id, input.storeId))
                ours = &project;
        }
        if (ours) {
            // Ours, written by a pass that did not live to remember it.
            linked.insert(ours->id);
            item.projectId = ours->id;
            // Base is the server's task read over our fields, so fields the server lacks count as
            // agreed, and the merge sends only the real differences.
            item.base = Resolve(*server, ours->fields);
            const FieldMerge merge =
                MergeTask(item.base, ours->fields, *server, item.uid, ours->id);
            item.base = merge.fields;
            if (merge.fields != Resolve(*server, ours->fields)) {
                const QByteArray text = PatchTask(item.text, item.uid, merge.fields, input.now);
                const Pass::Written written = pass.Put(item.href, text, item.etag.toUtf8(), false);
                if (!written.ok && !written.refused)
                    return failed(written.error);
                if (written.ok) {
                    item.text = text;
                    item.etag = QString::fromUtf8(written.etag);
                    ++out.sent;
                }
            }
            out.items.push_back(item);
            continue;
        }
        // A nameless task or one without a due day is not taken in, and no item is kept, so each
        // later pass that fetches it skips it again.
        if (!server->dueDate || server->name.trimmed().isEmpty())
            continue; // a task with no day is no deadline
        // Defaults for what the server may not say; Resolve then overrides each field the server
        // gives.
        TaskFields fields;
        fields.subject = input.account.defaultSubject;
        fields.weighting = WeightingUnknown;
        fields = Resolve(*server, fields);
        item.base = fields;
        out.made.push_back({item.uid, fields});
        out.items.push_back(item);
        ++out.received;
    }

    // Projects new to the server.
    for (const LocalProject& project : input.projects) {
        if (project.delivered || linked.contains(project.id))
            continue;
        SyncedItem item;
        item.uid = UidFor(project.id, input.storeId);
        // Its UID is already on the server under some href, or was handled above, so it is not
        // created twice.
        if (uidsSeen.contains(item.uid))
            continue;
        item.href = ResourceFor(pass.collection, item.uid);
        item.projectId = project.id;
        item.base = project.fields;
        // PatchTask on empty text builds a new calendar with a single VTODO.
        item.text = PatchTask({}, item.uid, project.fields, input.now);
        const Pass::Written written = pass.Put(item.href, item.text, {}, true);
        if (!written.ok && !written.refused)
            return failed(written.error);
        if (written.refused)
            continue; // there already: the next pass finds it and links it
        item.etag = QString::fromUtf8(written.etag);
        out.items.push_back(item);
        ++out.sent;
    }
    // The token after our own writes, so that the next pass does not take
    // them for news; unless someone else wrote meanwhile.
    if (out.sent > 0 && delta && !out.account.syncToken.isEmpty()) {
        QString later;
        const std::optional<DavChanges> after =
            client.Changes(pass.collection, out.account.syncToken, &later);
        // The later token is taken only if every change since is an item we hold with the etag we
        // hold and no held item was removed. E.g. our two PUTs reported with their new etags
        // advance it; a third party's edit keeps the old token, and the next pass sees that edit
        // (our own writes are filtered out again by etag).
        if (after && !after->tokenRefused && later.isEmpty() && !after->token.isEmpty()) {
            QHash<QString, QByteArray> held;
            for (const SyncedItem& item : out.items)
                held.insert(KeyOf(pass.collection, item.href), item.etag.toUtf8());
            const bool onlyOurs =
                std::all_of(after->changed.begin(), after->changed.end(),
                            [&](const DavResource& resource) {
                                return held.value(KeyOf(pass.collection, resource.href))
                                       == resource.etag;
                            })
                && std::none_of(after->removed.begin(), after->removed.end(),
                                [&](const QString& href) {
                                    return held.contains(KeyOf(pass.collection, href));
                                });
            if (onlyOurs)
                out.account.syncToken = after->token;
        }
    }
    return out;
}

} // namespace MainM
