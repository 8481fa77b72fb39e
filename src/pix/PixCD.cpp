#include "pix/PixCD.h"

#include "pix/PIXQRCode.h"
#include "pix/PixPSP.h"
#include "pix/PixValidators.h"

#include <QFile>

namespace qelt::pix {

void TVizePixRecebedor::SetNome(const QString& value) {
    if (value == nome_) return;
    nome_ = TiraAcentos(value.trimmed().left(25));
}

void TVizePixRecebedor::SetCidade(const QString& value) {
    if (value == cidade_) return;
    cidade_ = TiraAcentos(value.trimmed().left(15));
}

void TVizePixRecebedor::SetUF(const QString& value) {
    if (value == uf_) return;
    const QString uf = value.trimmed();
    if (!uf.isEmpty()) RaiseIf(ValidarUF(uf));
    uf_ = uf;
}

void TVizePixRecebedor::SetCEP(const QString& value) {
    if (value == cep_) return;
    cep_ = OnlyNumber(value);
}

void TVizePixRecebedor::SetCodCategoriaComerciante(int value) {
    if (value == mcc_) return;
    if (value != 0 && (value < 100 || value > 9999))
        throw EVizePixException(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    mcc_ = value;
}

void TVizePixRecebedor::Clear() {
    nome_.clear();
    cidade_.clear();
    cep_.clear();
    mcc_ = 0;
}

void TVizePixRecebedor::Assign(const TVizePixRecebedor& source) {
    nome_ = source.nome_;
    cidade_ = source.cidade_;
    cep_ = source.cep_;
    mcc_ = source.mcc_;
}

QString NomeClasseExcecao(const EVizePixException& e) {
    return dynamic_cast<const EVizePixHttpException*>(&e) ? QStringLiteral("EVizePixHttpException")
                                                          : QStringLiteral("EVizePixException");
}

TVizePixCD::TVizePixCD(QString name) : Name(std::move(name)) {}

TVizePixCD::~TVizePixCD() {
    if (psp_) psp_->ComponenteRemovido(this);
}

void TVizePixCD::SetPSP(TVizePSP* value) {
    if (value == psp_) return;
    RegistrarLog(value ? QStringLiteral("Atribuindo PSP: %1, Nome: %2").arg(value->ClassName(), value->Name)
                       : QStringLiteral("Atribuindo PSP: Nil"));
    TVizePSP* antigo = psp_;
    psp_ = nullptr;
    if (antigo && antigo->VIZePixCD() == this) antigo->SetVIZePixCD(nullptr);
    psp_ = value;
    pspClasse_ = value ? value->ClassName() : QString();
    if (value && value->VIZePixCD() != this) value->SetVIZePixCD(this);
}

void TVizePixCD::PSPRemovido(TVizePSP* psp) {
    if (psp != psp_) return;
    // The PSP is being destroyed: its class is the one it had when linked.
    RegistrarLog(QStringLiteral("Removendo PSP: %1, Nome: %2").arg(pspClasse_, psp->Name));
    psp_ = nullptr;
}

void TVizePixCD::RegistrarLog(const QString& line, int level) {
    bool handled = false;
    if (QuandoGravarLog) QuandoGravarLog(line, handled);
    if (handled || NivelLog < level || ArqLOG.isEmpty()) return;
    QFile f(ArqLOG);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QString linha = Agora().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) + QStringLiteral(" - ") +
                          line + QStringLiteral("\r\n");
    f.write(linha.toUtf8());
}

void TVizePixCD::DispararExcecao(const EVizePixException& e) {
    RegistrarLog(NomeClasseExcecao(e) + QStringLiteral(": ") + e.Message());
    if (const auto* http = dynamic_cast<const EVizePixHttpException*>(&e)) throw *http;
    throw e;
}

QString TVizePixCD::verificarRecebedor(bool comChave, const QString& chave) const {
    QString erros;
    const QString crlf = QStringLiteral("\r\n");
    if (recebedor_.Nome().isEmpty()) erros += QStringLiteral("Nome do Recebedor não informado") + crlf;
    if (recebedor_.Cidade().isEmpty()) erros += QStringLiteral("Cidade do Recebedor não informada") + crlf;
    if (comChave) {
        if (chave.isEmpty()) erros += QStringLiteral("Chave Pix não informada") + crlf;
        if (DetectPixKeyType(chave) == tchNenhuma) erros += QStringLiteral("Chave Pix inválida") + crlf;
    }
    return erros;
}

QString TVizePixCD::GerarQRCodeEstatico(TVizeAmount valor, const QString& infoAdicional,
                                        const QString& txId) {
    if (!psp_) DispararExcecao(EVizePixException(QStringLiteral("Componente VIZePSP não atribuido")));
    return GerarQRCodeEstatico(psp_->ChavePIX(), valor, infoAdicional, txId);
}

QString TVizePixCD::GerarQRCodeEstatico(const QString& chavePix, TVizeAmount valor,
                                        const QString& infoAdicional, const QString& txId) {
    RegistrarLog(QStringLiteral("GerarQRCodeEstatico( %1, %2, %3, %4 )")
                     .arg(FormatPixAmount(valor), chavePix, infoAdicional, txId));
    const QString erros = verificarRecebedor(true, chavePix);
    if (!erros.isEmpty()) DispararExcecao(EVizePixException(erros));
    TVizePIXQRCodeEstatico qr;
    qr.Clear();
    qr.SetMerchantName(recebedor_.Nome());
    qr.SetMerchantCity(recebedor_.Cidade());
    qr.SetPostalCode(recebedor_.CEP());
    qr.SetPixKey(chavePix);
    qr.SetTransactionAmount(valor);
    qr.SetAdditionalInfo(infoAdicional);
    qr.SetTxId(txId);
    const QString resultado = qr.AsString();
    RegistrarLog(QStringLiteral("   ") + resultado);
    return resultado;
}

QString TVizePixCD::GerarQRCodeDinamico(const QString& location, const QString& txId, TVizeAmount valor) {
    QString chamada = QStringLiteral("GerarQRCodeDinamico( ") + location;
    if (!txId.isEmpty()) chamada += QStringLiteral(", ") + txId;
    if (valor > 0) chamada += QStringLiteral(", ") + FormatPixAmount(valor);
    RegistrarLog(chamada + QStringLiteral(" )"));
    const QString erros = verificarRecebedor(false, {});
    if (!erros.isEmpty()) DispararExcecao(EVizePixException(erros));
    TVizePIXQRCodeDinamico qr;
    qr.SetMerchantName(recebedor_.Nome());
    qr.SetMerchantCity(recebedor_.Cidade());
    qr.SetPostalCode(recebedor_.CEP());
    qr.SetURL(location);
    if (!txId.isEmpty()) qr.SetTxId(txId);
    if (valor != 0) qr.SetTransactionAmount(valor);
    const QString resultado = qr.AsString();
    RegistrarLog(QStringLiteral("   ") + resultado);
    return resultado;
}

} // namespace qelt::pix
