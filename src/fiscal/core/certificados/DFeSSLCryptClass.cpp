/*
 * Holds what certificate back-ends have in common: choosing the source, reading a PFX from a file
 * or address, and serving the certificate's facts on demand. CarregarCertificado picks one loader
 * by the sources set in the facade, then reads the facts into dados_ and marks the certificate as
 * loaded. File and address loaders put the bytes into the facade's DadosPFX and end in
 * CarregarCertificadoDeDadosPFX, which a concrete back-end must override. The facade's setters
 * call back into this object to unload it, so loaders copy what they need before using them.
 */
#include "fiscal/core/certificados/DFeSSLCryptClass.h"
#include "platform/os/GravacaoArquivo.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "platform/os/RelogioLoja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qelt::fiscal {

TDFeSSLCryptClass::TDFeSSLCryptClass(TDFeSSL& AOwner) : FpDFeSSL(AOwner) {}

TDFeSSLCryptClass::~TDFeSSLCryptClass() = default;

// Throws in all cases, which is why functions with a result can end in it without a return.
// ClassName is virtual, so the message names the actual back-end.
void TDFeSSLCryptClass::NaoSuportado(const char* operacao) const {
    throw EVizeDFeException(u'"' + QLatin1String(operacao) + QStringLiteral("\" não suportado em: ") +
                            ClassName());
}

QByteArray TDFeSSLCryptClass::GetCertPFXData() {
    return FpDFeSSL.DadosPFX();
}

void TDFeSSLCryptClass::CarregarCertificadoDeArquivoPFX() {
    // Taken as a copy, because SetDadosPFX below empties the facade's path.
    const QString arquivo = FpDFeSSL.ArquivoPFX();
    if (!QFileInfo::exists(arquivo))
        throw EVizeDFeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado"));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EVizeDFeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado"));
    FpDFeSSL.SetDadosPFX(f.readAll());
    CarregarCertificadoDeDadosPFX();
}

// Loads from an address, with ArquivoPFX as an optional local cache. Both are copied first, since
// reading the cache goes through SetDadosPFX, which empties them.
void TDFeSSLCryptClass::CarregarCertificadoDeURLPFX() {
    const QString url = FpDFeSSL.URLPFX();
    const QString cache = FpDFeSSL.ArquivoPFX();
    QString cnpjCache;
    bool temCache = false;
    if (!cache.isEmpty() && QFileInfo::exists(cache)) {
        CarregarCertificadoDeArquivoPFX();
        LerInfoCertificadoCarregado();
        temCache = true;
        // Kept for the comparison after the download, as the unload clears dados_.
        cnpjCache = dados_.CNPJ;
        const os::TRelogioLoja& relogio = os::RelogioDoProcesso();
        const QDate hoje = relogio.Hoje();
        const qint64 dias = hoje.daysTo(dados_.DataVenc.toTimeZone(relogio.Zona()).date());
        const QDate gravado = QFileInfo(cache).lastModified().toTimeZone(relogio.Zona()).date();
        // The cache serves while more than 15 days of validity remain, or if it was written today.
        // With 40 days left it is used; with 10 left and a file from yesterday a new one is
        // fetched. Both dates are taken in the same zone as hoje.
        if (dias > 15 || gravado >= hoje) return;
    }

    QByteArray corpo;
    {
        // The certificate being fetched cannot authenticate its own download, so its use is
        // switched off meanwhile. The caller's setting is restored on success and on failure
        // alike.
        const bool usava = FpDFeSSL.UseCertificateHTTP();
        FpDFeSSL.SetUseCertificateHTTP(false);
        try {
            corpo = FpDFeSSL.HTTPGet(url);
        } catch (...) {
            FpDFeSSL.SetUseCertificateHTTP(usava);
            throw;
        }
        FpDFeSSL.SetUseCertificateHTTP(usava);
    }
    const int codigo = FpDFeSSL.HTTPResultCode();
    if (codigo < 200 || codigo > 202)
        throw EVizeDFeException(
            QStringLiteral("Http erro %1, baixando Certificado de %2").arg(codigo).arg(url));
    if (corpo.isEmpty())
        throw EVizeDFeException(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));

    // Setting the data empties the address and the cache path; later loads take the bytes.
    FpDFeSSL.SetDadosPFX(corpo);
    // SetDadosPFX does not unload when the download equals the cached bytes, so the unload is
    // repeated here.
    DescarregarCertificado();
    try {
        CarregarCertificadoDeDadosPFX();
        LerInfoCertificadoCarregado();
    } catch (const qelt::Exception&) {
        throw EVizeDFeException(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));
    }
    // Checked before the cache is written, so a certificate of another company does not overwrite
    // the file on disk.
    if (temCache && cnpjCache != dados_.CNPJ)
        throw EVizeDFeException(
            QStringLiteral("CNPJ do Certificado obtido de %1 é diferente do CNPJ atual").arg(url));
    if (!cache.isEmpty()) {
        // a cache that cannot be written is only missed next time, never left cut
        try {
            os::GravarArquivo(cache, corpo, os::TGravacaoArquivo::CriaPasta);
        } catch (const os::EGravacaoArquivo&) {
            QFile::remove(cache);
        }
    }
}

void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX() {
    throw EVizeDFeException(QStringLiteral("\"CarregarCertificadoDeDadosPFX\" não implementado em: ") +
                            ClassName());
}

void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie() {
    NaoSuportado("CarregarCertificadoDeNumeroSerie");
}

// Empties the store listing along with the certificate's facts, so unloading or loading a
// certificate also discards lista_.
void TDFeSSLCryptClass::Clear() {
    dados_.Clear();
    lista_.Clear();
}

QByteArray TDFeSSLCryptClass::CalcHash(QIODevice&, TSSLDgst, bool) {
    NaoSuportado("CalcHash");
}

bool TDFeSSLCryptClass::ValidarHash(QIODevice&, TSSLDgst, const QByteArray&, bool) {
    NaoSuportado("ValidarHash");
}

void TDFeSSLCryptClass::DescarregarCertificado() {
    Clear();
    certificadoLido_ = false;
}

QString TDFeSSLCryptClass::SelecionarCertificado() {
    NaoSuportado("SelecionarCertificado");
}

void TDFeSSLCryptClass::LerCertificadosStore() {
    NaoSuportado("LerCertificadosStore");
}

bool TDFeSSLCryptClass::CarregarCertificadoPublico(const QByteArray&) {
    NaoSuportado("CarregarCertificadoPublico");
}

// The address comes first because a file path beside it is only its cache. certificadoLido_ is set
// last, so a loader that throws leaves it false.
void TDFeSSLCryptClass::CarregarCertificado() {
    DescarregarCertificado();
    Clear();
    if (!FpDFeSSL.TemCertificado())
        throw EVizeDFeException(QStringLiteral(
            "Nenhum certificado digital configurado: informe o arquivo PFX ou o número de série na aba "
            "\"Certificado\" de Configurações > Configurações Fiscais."));
    if (!FpDFeSSL.URLPFX().isEmpty())
        CarregarCertificadoDeURLPFX();
    else if (!FpDFeSSL.DadosPFX().isEmpty())
        CarregarCertificadoDeDadosPFX();
    else if (!FpDFeSSL.ArquivoPFX().isEmpty())
        CarregarCertificadoDeArquivoPFX();
    else
        CarregarCertificadoDeNumeroSerie();
    LerInfoCertificadoCarregado();
    certificadoLido_ = true;
}

// Goes by the serial number rather than certificadoLido_, so facts already in dados_ are served
// without another load. The load runs through the facade.
void TDFeSSLCryptClass::CarregarSeNecessario() {
    if (dados_.NumeroSerie.isEmpty()) FpDFeSSL.CarregarCertificado();
}

// Like the getters below, it throws if a load is needed and no source is configured.
QString TDFeSSLCryptClass::CertNumeroSerie() {
    CarregarSeNecessario();
    return dados_.NumeroSerie;
}
QString TDFeSSLCryptClass::CertIssuerName() {
    CarregarSeNecessario();
    return dados_.IssuerName();
}
QString TDFeSSLCryptClass::CertCertificadora() {
    CarregarSeNecessario();
    return dados_.Certificadora;
}
QDateTime TDFeSSLCryptClass::CertDataVenc() {
    CarregarSeNecessario();
    return dados_.DataVenc;
}
QString TDFeSSLCryptClass::CertSubjectName() {
    CarregarSeNecessario();
    return dados_.SubjectName();
}
QString TDFeSSLCryptClass::CertRazaoSocial() {
    CarregarSeNecessario();
    return dados_.RazaoSocial;
}
QString TDFeSSLCryptClass::CertCNPJ() {
    CarregarSeNecessario();
    return dados_.CNPJ;
}
TSSLTipoCertificado TDFeSSLCryptClass::CertTipo() {
    CarregarSeNecessario();
    return dados_.Tipo;
}

} // namespace qelt::fiscal
