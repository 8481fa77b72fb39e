/*
 * Copies and derives the NF-e component's settings on top of the common ones. TConfiguracoesNFe
 * creates its own kinds of general and file settings through two factory overrides, and its typed
 * accessors depend on them. Each Assign lets the base copy its part first, then adds the NF-e
 * fields if the source has them.
 */
#include "fiscal/nfe/ConfiguracoesNFe.h"

#include "fiscal/core/documentos/EventosDFe.h"

#include <QDir>

namespace qelt::fiscal::nfe {

void TGeralConfNFe::Assign(const TGeralConf& DeGeralConf) {
    TGeralConf::Assign(DeGeralConf);
    const auto* de = dynamic_cast<const TGeralConfNFe*>(&DeGeralConf);
    // A source of another component is valid: its common part has been copied and the NF-e fields
    // keep their values.
    if (!de) return;
    SetModeloDF(de->ModeloDF());
    SetVersaoDF(de->VersaoDF());
    AtualizarXMLCancelado = de->AtualizarXMLCancelado;
    SetIdCSC(de->IdCSC());
    SetCSC(de->CSC());
    VersaoQRCode = de->VersaoQRCode;
    CamposFatObrigatorios = de->CamposFatObrigatorios;
    ForcarGerarTagRejeicao938 = de->ForcarGerarTagRejeicao938;
    ForcarGerarTagRejeicao906 = de->ForcarGerarTagRejeicao906;
}

// The only place that changes the model, so the enum and its numeric code stay in step.
void TGeralConfNFe::SetModeloDF(TpcnModeloDF valor) {
    modeloDF_ = valor;
    modeloDFCodigo_ = ModeloDFToStr(valor).toInt();
}

void TGeralConfNFe::SetIdCSC(const QString& valor) {
    if (valor == idCSC_) return;
    bool ok = false;
    const qint64 n = valor.trimmed().toLongLong(&ok);
    // " 42 " becomes "000042". A longer number keeps its first six digits: "1234567" gives
    // "123456".
    idCSC_ = QString::number(ok ? n : 0).rightJustified(6, u'0').left(6);
}

void TGeralConfNFe::SetCSC(const QString& valor) {
    if (valor == csc_) return;
    csc_ = valor.trimmed();
}

void TArquivosConfNFe::Assign(const TArquivosConf& DeArquivosConf) {
    TArquivosConf::Assign(DeArquivosConf);
    const auto* de = dynamic_cast<const TArquivosConfNFe*>(&DeArquivosConf);
    if (!de) return;
    EmissaoPathNFe = de->EmissaoPathNFe;
    SalvarApenasNFeProcessadas = de->SalvarApenasNFeProcessadas;
    PathNFe = de->PathNFe;
    CopiarArquivosDFe(*de);
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime& Data, const QString& CNPJ, const QString& IE,
                                     int Modelo) {
    QString modelo;
    if (Modelo == 55)
        modelo = QStringLiteral("NFe");
    else if (Modelo == 65)
        modelo = QStringLiteral("NFCe");
    else if (Modelo == 0)
        modelo =
            fpConfiguracoes.Owner() ? fpConfiguracoes.Owner()->GetNomeModeloDFe() : QStringLiteral("NFe");
    return GetPath(PathNFe, modelo, CNPJ, IE, Data, modelo);
}

QString TArquivosConfNFe::GetPathInu(const QString& CNPJ, const QString& IE, const QString& AModelo) {
    return GetPath(PathInu, QStringLiteral("Inu"), CNPJ, IE, {}, AModelo);
}

TConfiguracoesNFe::TConfiguracoesNFe(IDFeComponente* AOwner)
    : TConfiguracoes(AOwner, QStringLiteral("NFe"), false) {
    // Called here because virtual calls made while the base is being constructed do not reach this
    // class's overrides.
    CriarPartes();
    WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
}

void TConfiguracoesNFe::Assign(const TConfiguracoes& DeConfiguracoes) {
    Geral().Assign(DeConfiguracoes.Geral());
    WebServices().Assign(DeConfiguracoes.WebServices());
    Certificados().Assign(DeConfiguracoes.Certificados());
    Arquivos().Assign(DeConfiguracoes.Arquivos());
    RespTec().Assign(DeConfiguracoes.RespTec());
}

// Geral() casts to TGeralConfNFe with static_cast, unchecked, so this must keep returning that
// type or one derived from it. The same holds for CriarArquivosConf and Arquivos().
std::unique_ptr<TGeralConf> TConfiguracoesNFe::CriarGeralConf() {
    return std::make_unique<TGeralConfNFe>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CriarArquivosConf() {
    return std::make_unique<TArquivosConfNFe>(*this);
}

} // namespace qelt::fiscal::nfe
