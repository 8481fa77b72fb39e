/*
 * Holds a result as rows in memory with a cursor, an edit buffer, and calculated and lookup
 * fields. DoOpen and FetchMore bring rows in, and ensureFetched asks for more when a move or a
 * search goes past those loaded. Append and Edit fill editBuffer_, SetCurrentValue writes there,
 * and Post passes it to ApplyInsert or ApplyUpdate before it reaches rows_; Cancel leaves rows_ as
 * they were. Cursor moves go through CheckBrowseMode, so a pending edit is posted or dropped
 * before the cursor leaves it.
 */
#include "platform/data/DataSet.h"

namespace qelt::data {

namespace {
// Two nulls are equal, and a null differs from a value, 0 included.
bool SameValue(const QVariant& a, const QVariant& b) {
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn) return an == bn;
    return a == b;
}
} // namespace

TDataSet::TDataSet(QObject* parent) : QObject(parent) {}
TDataSet::~TDataSet() = default;

TField& TDataSet::AddField(const QString& name, QMetaType type, TFieldKind kind) {
    if (Active())
        throw Exception(QStringLiteral("Não é possível definir campos com o conjunto de dados aberto."));
    // The field's index is its position here and its column in each row, so the list must not grow
    // while the set is open.
    fields_.push_back(std::make_unique<TField>(*this, static_cast<int>(fields_.size()), name, type, kind));
    return *fields_.back();
}

TField& TDataSet::AddCalculatedField(const QString& name, QMetaType type) {
    return AddField(name, type, TFieldKind::fkCalculated);
}

// Stores no value: RowValue works the result out at each read. The lookup set is held by pointer
// and must outlive its use here.
TField& TDataSet::AddLookupField(const QString& name, QMetaType type, const QString& keyField,
                                 TDataSet& lookup, const QString& lookupKeyField,
                                 const QString& resultField) {
    TField& f = AddField(name, type, TFieldKind::fkLookup);
    f.KeyField = keyField;
    f.LookupDataSet = &lookup;
    f.LookupKeyField = lookupKeyField;
    f.ResultField = resultField;
    f.ReadOnly = true;
    return f;
}

TField* TDataSet::FindField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField& TDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name)) return *f;
    throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(name));
}

void TDataSet::ClearFields() {
    fields_.clear();
}

void TDataSet::SetState(TDataSetState s) {
    if (state_ == s) return;
    state_ = s;
    emit StateChanged();
}

void TDataSet::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    rows_.clear();
    DoOpen();
    SetState(TDataSetState::dsBrowse);
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    emit Opened();
    if (AfterOpen) AfterOpen(*this);
    if (AfterScroll) AfterScroll(*this);
}

// Does not post: an edit still pending is discarded with editBuffer_.
void TDataSet::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(*this);
    DoClose();
    rows_.clear();
    editBuffer_.clear();
    current_ = -1;
    eof_ = bof_ = true;
    SetState(TDataSetState::dsInactive);
    emit Closed();
    if (AfterClose) AfterClose(*this);
}

// Returns by position, not by key: current_ 4 becomes SetRecNo(5). With fewer than 5 rows now,
// SetRecNo ignores it and the cursor stays where Open put it.
void TDataSet::Refresh() {
    const int rec = current_;
    Close();
    Open();
    if (rec > 0) SetRecNo(rec + 1);
}

void TDataSet::AppendFetchedRow(Row row) {
    // Pads the row to one slot per field, so calculated values have a place.
    row.resize(fields_.size());
    ComputeCalcFields(row);
    rows_.push_back(std::move(row));
}

// INT_MAX loads everything. A FetchMore that adds no row ends the loop, which otherwise might
// never finish. When 50 rows grow to 80, the signal carries 50 and 79.
void TDataSet::ensureFetched(int row) {
    while (row >= static_cast<int>(rows_.size()) && CanFetchMore()) {
        const int before = static_cast<int>(rows_.size());
        FetchMore();
        if (static_cast<int>(rows_.size()) > before)
            emit RowsAppended(before, static_cast<int>(rows_.size()) - 1);
        else
            break;
    }
}

// The moves set bof_ and eof_ before calling this, so the scroll handlers already see them.
void TDataSet::scrollTo(int row) {
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    current_ = row;
    emit CurrentChanged(current_);
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::First() {
    CheckBrowseMode();
    ensureFetched(0);
    bof_ = true;
    eof_ = rows_.empty();
    if (!rows_.empty()) scrollTo(0);
}

void TDataSet::Next() {
    // A pending insert posted here moves current_ to the new row, so the target is worked out
    // afterwards.
    CheckBrowseMode();
    ensureFetched(current_ + 1);
    if (current_ + 1 < static_cast<int>(rows_.size())) {
        bof_ = false;
        eof_ = false;
        scrollTo(current_ + 1);
    } else {
        // The cursor stays on the last row; only eof_ tells that there was nowhere to go.
        eof_ = true;
    }
}

void TDataSet::Prior() {
    CheckBrowseMode();
    if (current_ > 0) {
        eof_ = false;
        bof_ = false;
        scrollTo(current_ - 1);
    } else {
        bof_ = true;
    }
}

void TDataSet::Last() {
    CheckBrowseMode();
    ensureFetched(INT_MAX);
    eof_ = true;
    bof_ = rows_.empty();
    if (!rows_.empty()) scrollTo(static_cast<int>(rows_.size()) - 1);
}

// Does not fetch: rows still to be fetched count as not empty, and so does an insert in progress.
bool TDataSet::IsEmpty() const {
    return rows_.empty() && !CanFetchMore() && state_ != TDataSetState::dsInsert;
}

void TDataSet::SetRecNo(int recNo) {
    ensureFetched(recNo - 1);
    if (recNo < 1 || recNo > static_cast<int>(rows_.size())) return;
    eof_ = bof_ = false;
    scrollTo(recNo - 1);
}

int TDataSet::RecordCount() {
    ensureFetched(INT_MAX);
    return static_cast<int>(rows_.size());
}

QVariant TDataSet::RowValue(int row, int field) {
    ensureFetched(row);
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    const TField& f = Fields(field);
    if (f.Kind() == TFieldKind::fkLookup) {
        const TField* key = FindField(f.KeyField);
        if (!key || !f.LookupDataSet) return {};
        const QVariant k = RowValue(row, key->Index());
        TDataSet& lk = *f.LookupDataSet;
        const TField* lkKey = lk.FindField(f.LookupKeyField);
        const TField* lkRes = lk.FindField(f.ResultField);
        if (!lkKey || !lkRes) return {};
        // Scans from the first row and takes the first match, so a read can cost a pass over the
        // whole lookup set, which RecordCount loads in full.
        for (int r = 0; r < lk.RecordCount(); ++r)
            if (SameValue(lk.RowValue(r, lkKey->Index()), k)) return lk.RowValue(r, lkRes->Index());
        return {};
    }
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(field)];
}

// Searches from row 0, fetching as it goes; failure leaves the cursor where it was once any
// pending edit was settled. A field with no matching entry in values is sought as null.
bool TDataSet::Locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive,
                      bool partialKey) {
    CheckBrowseMode();
    const QStringList names = fieldNames.split(';', Qt::SkipEmptyParts);
    std::vector<int> idx;
    for (const QString& n : names)
        idx.push_back(FieldByName(n.trimmed()).Index());
    for (int r = 0;; ++r) {
        ensureFetched(r);
        if (r >= static_cast<int>(rows_.size())) return false;
        bool match = true;
        for (size_t i = 0; i < idx.size() && match; ++i) {
            const QVariant v = RowValue(r, idx[i]);
            const QVariant want =
                i < static_cast<size_t>(values.size()) ? values[static_cast<int>(i)] : QVariant();
            if (caseInsensitive || partialKey) {
                const QString a = v.toString(), b = want.toString();
                const auto cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                // The fields are compared as text here: with both flags on, "ab" finds "ABC".
                match = partialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
            } else if (!SameValue(v, want)) {
                // numbers of different types (int vs qlonglong vs double) still match
                bool okA = false, okB = false;
                const double a = v.toDouble(&okA), b = want.toDouble(&okB);
                // A numeric column holding 10 matches the text "10", but a text column holding
                // "010" does not match the number 10.
                match = okA && okB && a == b && v.metaType().id() != QMetaType::QString;
            }
        }
        if (match) {
            eof_ = bof_ = false;
            scrollTo(r);
            return true;
        }
    }
}

QVariant TDataSet::CurrentValue(int field) const {
    // Comes first, so that OnCalcFields reads the row being computed, whatever the state.
    if (calculatingRow_) return (*calculatingRow_)[static_cast<size_t>(field)];
    if (state_ == TDataSetState::dsInsert || state_ == TDataSetState::dsEdit) {
        const TField& f = Fields(field);
        if (f.Kind() != TFieldKind::fkLookup) return editBuffer_[static_cast<size_t>(field)];
    }
    if (current_ < 0) return {};
    return const_cast<TDataSet*>(this)->RowValue(current_, field);
}

QVariant TDataSet::CurrentOldValue(int field) const {
    if (state_ == TDataSetState::dsInsert || state_ == TDataSetState::dsEdit)
        return oldBuffer_[static_cast<size_t>(field)];
    if (current_ < 0) return {};
    return rows_[static_cast<size_t>(current_)][static_cast<size_t>(field)];
}

void TDataSet::SetCurrentValue(int field, const QVariant& v) {
    // Writes straight to the row without marking changed_ or modified_: a calculated value is not
    // an edit.
    if (calculatingRow_) {
        if (Fields(field).Kind() != TFieldKind::fkCalculated)
            throw Exception(QStringLiteral("Somente campos calculados podem ser alterados no cálculo."));
        (*calculatingRow_)[static_cast<size_t>(field)] = v;
        return;
    }
    if (state_ != TDataSetState::dsInsert && state_ != TDataSetState::dsEdit)
        throw Exception(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção."));
    editBuffer_[static_cast<size_t>(field)] = v;
    changed_[static_cast<size_t>(field)] = true;
    modified_ = true;
    // Only a data field triggers this, so calculated values follow the buffer as it is edited.
    if (Fields(field).Kind() == TFieldKind::fkData) ComputeCalcFields(editBuffer_);
}

bool TDataSet::changedColumn(int field) const {
    return changed_[static_cast<size_t>(field)];
}

void TDataSet::ComputeCalcFields(Row& row) {
    // A set calculatingRow_ also stops a handler from starting the calculation again.
    if (!OnCalcFields || calculatingRow_) return;
    bool any = false;
    for (const auto& f : fields_)
        any |= f->Kind() == TFieldKind::fkCalculated;
    if (!any) return;
    calculatingRow_ = &row;
    try {
        OnCalcFields(*this);
    } catch (...) {
        // Must be cleared on failure too: the row may belong to a call that is ending, as in
        // AppendFetchedRow, and later reads would go through a dead pointer.
        calculatingRow_ = nullptr;
        throw;
    }
    calculatingRow_ = nullptr;
}

void TDataSet::Append() {
    if (!Active()) throw Exception(QStringLiteral("O conjunto de dados não está aberto."));
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(*this);
    editBuffer_.assign(fields_.size(), QVariant());
    oldBuffer_ = editBuffer_;
    changed_.assign(fields_.size(), false);
    savedCurrent_ = current_;
    // The state comes before OnNewRecord because SetCurrentValue refuses writes outside insert and
    // edit.
    SetState(TDataSetState::dsInsert);
    modified_ = false;
    if (OnNewRecord) OnNewRecord(*this);
    if (AfterInsert) AfterInsert(*this);
}

void TDataSet::Edit() {
    if (state_ == TDataSetState::dsInsert || state_ == TDataSetState::dsEdit) return;
    if (!Active()) throw Exception(QStringLiteral("O conjunto de dados não está aberto."));
    if (current_ < 0) throw Exception(QStringLiteral("Não há registro para alterar."));
    if (BeforeEdit) BeforeEdit(*this);
    // Two copies: editBuffer_ takes the changes and oldBuffer_ keeps the row as it was, for
    // ApplyUpdate.
    editBuffer_ = rows_[static_cast<size_t>(current_)];
    oldBuffer_ = editBuffer_;
    changed_.assign(fields_.size(), false);
    SetState(TDataSetState::dsEdit);
    modified_ = false;
    if (AfterEdit) AfterEdit(*this);
}

// BeforePost can still fill in required fields, as the check follows it. A throw from the check,
// ApplyInsert or ApplyUpdate leaves the set still editing and rows_ untouched, so the edit can be
// corrected and posted again.
void TDataSet::Post() {
    if (state_ != TDataSetState::dsInsert && state_ != TDataSetState::dsEdit)
        throw Exception(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção."));
    if (BeforePost) BeforePost(*this);
    for (const auto& f : fields_) {
        const QVariant& v = editBuffer_[static_cast<size_t>(f->Index())];
        if (f->Required && f->Kind() == TFieldKind::fkData && (!v.isValid() || v.isNull()))
            throw Exception(QStringLiteral("O campo '%1' deve ser informado.").arg(f->DisplayLabel));
    }
    if (state_ == TDataSetState::dsInsert) {
        ApplyInsert(editBuffer_);
        ComputeCalcFields(editBuffer_);
        // The new row goes last whatever the order of the others, and the cursor moves to it.
        rows_.push_back(editBuffer_);
        current_ = static_cast<int>(rows_.size()) - 1;
        eof_ = bof_ = false;
        SetState(TDataSetState::dsBrowse);
        emit RowInserted(current_);
    } else {
        ApplyUpdate(oldBuffer_, editBuffer_);
        ComputeCalcFields(editBuffer_);
        rows_[static_cast<size_t>(current_)] = editBuffer_;
        SetState(TDataSetState::dsBrowse);
        emit RowChanged(current_);
    }
    modified_ = false;
    emit CurrentChanged(current_);
    if (AfterPost) AfterPost(*this);
}

void TDataSet::Cancel() {
    if (state_ != TDataSetState::dsInsert && state_ != TDataSetState::dsEdit) return;
    if (BeforeCancel) BeforeCancel(*this);
    if (state_ == TDataSetState::dsInsert) current_ = savedCurrent_;
    SetState(TDataSetState::dsBrowse);
    modified_ = false;
    emit CurrentChanged(current_);
    if (AfterCancel) AfterCancel(*this);
}

// An untouched insert or edit is dropped without a write. If Post throws, the caller's move stops
// before the cursor changes.
void TDataSet::CheckBrowseMode() {
    if (state_ == TDataSetState::dsInsert || state_ == TDataSetState::dsEdit) {
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Delete() {
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (!Active() || current_ < 0) throw Exception(QStringLiteral("Não há registro para excluir."));
    if (state_ == TDataSetState::dsEdit) Cancel();
    if (BeforeDelete) BeforeDelete(*this);
    // Comes before the erase: a refused delete keeps the row in memory.
    ApplyDelete(rows_[static_cast<size_t>(current_)]);
    const int removed = current_;
    rows_.erase(rows_.begin() + current_);
    emit RowRemoved(removed);
    // Of 3 rows, deleting index 2 leaves current_ at 1; deleting index 0 leaves it at 0, now on
    // the following row. Deleting the only row gives -1.
    if (current_ >= static_cast<int>(rows_.size())) current_ = static_cast<int>(rows_.size()) - 1;
    eof_ = rows_.empty();
    emit CurrentChanged(current_);
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
}

void TMemDataSet::EmptyDataSet() {
    if (!Active()) return;
    Cancel();
    Rows().clear();
    // Closing and opening again makes the Closed and Opened signals tell listeners that the rows
    // were replaced.
    Close();
    Open();
}

// An unknown name gives empty text where FieldByName would raise, and so does a closed or empty
// set.
QString TDataSet::TextoCampo(const QString& name) const {
    if (!Active() || IsEmpty()) return QString();
    const TField* f = FindField(name);
    return f ? f->AsString() : QString();
}

} // namespace qelt::data
