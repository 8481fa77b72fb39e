/*
 * Implements the parts that charges share: free texts, the amount with its withdrawal or change,
 * and the common base with key and payer message. Limits sit in the setters and in the list's Add,
 * so the path a value takes decides whether it is cut or checked. The key read from JSON, and the
 * key and payer message from an INI, are stored as they come. Conversion is started by
 * TVizePIXSchema, which clears before a read and skips an empty schema on a write.
 */
#include "pix/PixSchemasCobBase.h"

#include "pix/PixIni.h"

namespace qelt::pix {

// TVizePIXInfoAdicional

TVizePIXInfoAdicional::TVizePIXInfoAdicional(const QString& objectName) : TVizePIXSchema(objectName) {}

void TVizePIXInfoAdicional::Clear() {
    nome_.clear();
    valor_.clear();
}

void TVizePIXInfoAdicional::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddText(object, "nome", nome_, true);
    json::AddText(object, "valor", valor_, true);
}

void TVizePIXInfoAdicional::DoReadFromJSon(const TVizeJSONObject& object) {
    setNome(json::ReadText(object, "nome"));
    setValor(json::ReadText(object, "valor"));
}

// Reading, copying and New() add through this override, so the limit holds for them too: from a
// JSON array of 51 items, 50 are stored and the last raises.
int TVizePIXInfoAdicionalArray::Add(std::unique_ptr<TVizePIXInfoAdicional> item) {
    if (Count() >= 50) throw EVizePixException(QStringLiteral("Limite de infoAdicionais atingido (50)"));
    return TVizePIXSchemaList::Add(std::move(item));
}

// Writes the members itself because the item's own WriteToJSon returns at once when both texts are
// empty, which would leave {} in the array.
void TVizePIXInfoAdicionalArray::WriteToJSon(TVizeJSONObject& object) const {
    if (IsEmpty()) return;
    TVizeJSONObject array = TVizeJSONObject::array();
    for (int i = 0; i < Count(); ++i) {
        TVizeJSONObject element = TVizeJSONObject::object();
        json::AddText(element, "nome", Items(i).nome(), true);
        json::AddText(element, "valor", Items(i).valor(), true);
        array.push_back(std::move(element));
    }
    object[ArrayName().toStdString()] = std::move(array);
}

// Names set on an item are trimmed and cut to 50 characters, so a search text with leading spaces
// or more characters finds nothing. The list keeps ownership of the result.
TVizePIXInfoAdicional* TVizePIXInfoAdicionalArray::Find(const QString& nome) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i).nome().compare(nome, Qt::CaseInsensitive) == 0) return &Items(i);
    return nullptr;
}

// TVizePIXRetirada

TVizePIXRetirada::TVizePIXRetirada(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXRetirada::Clear() {
    saque_.Clear();
    troco_.Clear();
}

void TVizePIXRetirada::DoWriteToJSon(TVizeJSONObject& object) const {
    // saque wins when both are filled, so a troco read beside it is not written back.
    if (!saque_.IsEmpty())
        saque_.WriteToJSon(object);
    else
        troco_.WriteToJSon(object);
}

void TVizePIXRetirada::DoReadFromJSon(const TVizeJSONObject& object) {
    saque_.ReadFromJSon(object);
    troco_.ReadFromJSon(object);
}

// TVizePIXCobValor

TVizePIXCobValor::TVizePIXCobValor(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXCobValor::Clear() {
    original_ = 0;
    modalidadeAlteracao_ = false;
    retirada_.Clear();
}

void TVizePIXCobValor::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddAmount(object, "original", original_);
    // The flag goes out as the number 1 or not at all; 0 is never written.
    if (modalidadeAlteracao_) json::AddInt(object, "modalidadeAlteracao", 1, true);
    retirada_.WriteToJSon(object);
}

void TVizePIXCobValor::DoReadFromJSon(const TVizeJSONObject& object) {
    original_ = json::ReadDecimal(object, "original");
    // Only a JSON number equal to 1 sets the flag; a missing member, 0, 2 or the text "1" leaves
    // it false.
    modalidadeAlteracao_ =
        json::IsNumber(object, "modalidadeAlteracao") && json::ReadInt(object, "modalidadeAlteracao") == 1;
    retirada_.ReadFromJSon(object);
}

// TVizePIXCobBase

TVizePIXCobBase::TVizePIXCobBase(const QString& objectName) : TVizePIXSchema(objectName) {
    TVizePIXCobBase::Clear();
}

void TVizePIXCobBase::Clear() {
    chave_.clear();
    solicitacaoPagador_.clear();
    infoAdicionais_.Clear();
}

bool TVizePIXCobBase::IsEmpty() const {
    return chave_.isEmpty() && solicitacaoPagador_.isEmpty() && infoAdicionais_.IsEmpty();
}

// Does nothing by default, so a charge kind without an INI form, such as TVizePIXCobGerada,
// ignores the call.
void TVizePIXCobBase::LoadFromIni(const QString&) {}

// An unchanged key returns before the check, so a key taken unchecked from JSON or an INI can be
// set again without raising. A new one is stored only after it passes.
void TVizePIXCobBase::setChave(const QString& value) {
    if (value == chave_) return;
    RaiseIf(CheckPixKey(value));
    chave_ = value;
}

void TVizePIXCobBase::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddText(object, "chave", chave_, false);
    json::AddText(object, "solicitacaoPagador", solicitacaoPagador_, false);
    infoAdicionais_.WriteToJSon(object);
}

void TVizePIXCobBase::DoReadFromJSon(const TVizeJSONObject& object) {
    chave_ = json::ReadText(object, "chave"); // as the provider sent it, see the debtor's reading
    setSolicitacaoPagador(json::ReadText(object, "solicitacaoPagador"));
    infoAdicionais_.ReadFromJSon(object);
}

void TVizePIXCobBase::LoadInfoAdicionaisFromIni(const TVizePIXIni& ini) {
    for (int n = 1;; ++n) {
        // n is padded to three digits: 1 gives infoAdicionais001, 12 gives infoAdicionais012. The
        // first gap ends the loop, so 001, 002, 004 loads two items.
        const QString section = QStringLiteral("infoAdicionais%1").arg(n, 3, 10, QChar(u'0'));
        if (!ini.SectionExists(section)) break;
        auto item = std::make_unique<TVizePIXInfoAdicional>();
        item->setNome(ini.ReadString(section, QStringLiteral("nome")));
        item->setValor(ini.ReadString(section, QStringLiteral("valor")));
        infoAdicionais_.Add(std::move(item));
    }
}

// TVizePIXCobBaseCopiaCola

TVizePIXCobBaseCopiaCola::TVizePIXCobBaseCopiaCola(const QString& objectName) : TVizePIXCobBase(objectName) {}

void TVizePIXCobBaseCopiaCola::Clear() {
    TVizePIXCobBase::Clear();
    pixCopiaECola_.clear();
}

bool TVizePIXCobBaseCopiaCola::IsEmpty() const {
    return TVizePIXCobBase::IsEmpty() && pixCopiaECola_.isEmpty();
}

void TVizePIXCobBaseCopiaCola::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobBase::DoWriteToJSon(object);
    json::AddText(object, "pixCopiaECola", pixCopiaECola_, false);
}

void TVizePIXCobBaseCopiaCola::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobBase::DoReadFromJSon(object);
    pixCopiaECola_ = json::ReadText(object, "pixCopiaECola");
}

} // namespace qelt::pix
