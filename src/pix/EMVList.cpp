/*
 * Stores EMV fields and converts them to and from runs of two-digit id, two-digit length and
 * value. TVizeTLV handles a single field, while TVizeEMVList keeps a map by id, writes it out in
 * that order and rebuilds it from text. Two digits are the reason for the limit of 99 on both ids
 * and value lengths.
 */
#include "pix/EMVList.h"

#include "pix/PixException.h"
#include "platform/brasil/Texto.h"

namespace qelt::pix {

namespace {

// Pads but does not cut, so callers must keep n within 0 to 99.
QString Digits2(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

bool ReadNumber(const QString& text, int& value) {
    if (!br::EhNumerico(text)) return false;
    value = text.toInt();
    return true;
}

} // namespace

QString TVizeTLV::AsString() const {
    return Digits2(t_) + Digits2(L()) + v_;
}

void TVizeTLV::SetAsString(const QString& text) {
    Clear();
    int id = 0;
    int length = 0;
    const QString value = text.mid(4);
    // The length must match the rest exactly: "0503abc" gives id 5 and "abc", while "0503abcd" is
    // refused.
    if (!ReadNumber(text.left(2), id) || !ReadNumber(text.mid(2, 2), length) || length != value.size()) {
        Clear();
        throw EVizePixException(QStringLiteral("String TLV inválida"));
    }
    t_ = id;
    SetV(value);
}

void TVizeTLV::Clear() {
    t_ = 0;
    v_.clear();
}

void TVizeEMVList::CheckID(int id) {
    if (id > 99) throw EVizePixException(QStringLiteral("O ID máximo para EMV é 99"));
}

QString TVizeEMVList::GetValueID(int id) const {
    CheckID(id);
    return pairs_.value(id);
}

void TVizeEMVList::SetValueID(int id, const QString& value) {
    CheckID(id);
    if (value.size() > 99) throw EVizePixException(QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
    if (value.isEmpty())
        pairs_.remove(id);
    else
        pairs_.insert(id, value);
}

QString TVizeEMVList::AsString() {
    QString run;
    for (auto it = pairs_.cbegin(); it != pairs_.cend(); ++it) {
        // A negative id passes CheckID, and this test keeps it out of the run.
        if (it.key() < 0 || it.key() > 99) continue;
        // The length is taken after trimming, so it matches what is written; a value of blanks is
        // skipped. The stored value keeps its blanks.
        const QString value = it.value().trimmed();
        if (value.isEmpty()) continue;
        run += Digits2(it.key()) + Digits2(static_cast<int>(value.size())) + value;
    }
    return run;
}

void TVizeEMVList::SetAsString(const QString& text) {
    Clear();
    const QString run = text.trimmed();
    const auto invalid = [] { return EVizePixException(QStringLiteral("String EMV inválida")); };
    qsizetype pos = 0;
    // A single leftover character ends the loop without an error, and empty text leaves the list
    // as Clear() left it. For "000201", id 0 gets "01" and pos moves to 6, the end.
    while (pos < run.size() - 1) {
        int id = 0;
        int length = 0;
        if (!ReadNumber(run.mid(pos, 2), id)) throw invalid();
        if (!ReadNumber(run.mid(pos + 2, 2), length) || length < 1 || length > 99) throw invalid();
        const QString value = run.mid(pos + 4, length);
        pos += length + 4;
        // A repeated id replaces the earlier value. If a later field throws, the fields read so
        // far stay in the list.
        SetValueID(id, value);
    }
}

void TVizeEMVList::Clear() {
    pairs_.clear();
}

} // namespace qelt::pix
