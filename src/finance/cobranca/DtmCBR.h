#pragma once
#include "collection/Boleto.h"
#include "collection/BoletoFC.h"
#include "core/Sessao.h"
#include "platform/data/DataSet.h"
#include "platform/net/Mail.h"

#include <QObject>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::finance::cobranca {

// The configured e-mail account (the settings row's, password already deciphered).
struct TContaEmailCobranca {
    QString usuario, Senha, servidor, porta;
    bool SSL = false, TLS = false;
};

// A company's collection settings with the company's own data (the aliases EMP_...).
struct TConfigCobranca {
    QVariantMap Campos; // CBR_CONFIG columns and the EMPRESA aliases, by name
    QString Texto(const char* campo) const { return Campos.value(QString::fromLatin1(campo)).toString(); }
};

// The company's CBR_CONFIG row joined with EMPRESA; raises when the company has none.
TConfigCobranca LeConfigCobranca(const core::TSessao& sessao);
// The boleto component set from the session company's collection settings; raises on missing
// settings or folders. Returns what was read.
TConfigCobranca ConfiguraBoletoDaEmpresa(const core::TSessao& sessao, collection::TVizeBoleto& boleto);

// The collection data module: created once at start-up and kept for the run. It holds the
// boleto component (the context's; one built without a context, as tests do, holds its own)
// with its printout and mail links, and loads the company's settings into it before every
// remittance, return import or boleto printout.
class TdtmCBR : public QObject {
    std::unique_ptr<collection::TVizeBoleto> proprio_;

public:
    explicit TdtmCBR(QObject* parent = nullptr, core::TContextoAplicacao* contexto = nullptr);
    ~TdtmCBR() override;

    collection::TVizeBoleto& VIZeBoleto1;
    collection::TVizeBoletoFCClass VIZeBoletoFCFortes1;
    net::TVizeMail VIZeMail1;

    // Who works where: FonteSessao when set (the program's signed-in session), else Sessao.
    core::TSessao Sessao;
    std::function<core::TSessao()> FonteSessao;
    core::TSessao SessaoUso() const { return FonteSessao ? FonteSessao() : Sessao; }
    // The folder beside the program that holds "Boleto"; empty: the program's folder.
    QString PastaPrograma;
    // Reads the configured e-mail account (the shared data module's CarregaConfigEmail).
    std::function<TContaEmailCobranca()> CarregaConfigEmail;

    // The company's CBR_CONFIG row joined with EMPRESA; raises when the company has none.
    TConfigCobranca qryCBR_CONFIG() const;
    // Loads the settings into VIZeBoleto1; raises on missing settings or folders.
    void ConfigurarBoleta();
    // The settings of the last ConfigurarBoleta (ESPECIEDOC, COBMOEDA, CARTEIRA, ...).
    const TConfigCobranca& Configuracao() const { return config_; }
    // Mails the boletos now in VIZeBoleto1's list to email (the company's own address when
    // empty); nothing happens when the company has no e-mail.
    void EnviarEmal(const QString& email, const QString& Cliente);

    QString Pasta() const;

    // tabCBR_REMESSA's events: a new record takes the company's settings; a new record
    // being posted takes the next remittance number.
    void NovoRegistroRemessa(data::TDataSet& ds) const;
    void AntesGravarRemessa(data::TDataSet& ds) const;

private:
    TConfigCobranca config_;
};
extern TdtmCBR* dtmCBR;

// The second boleto data module: the component that the shared data module's boleto
// helpers and the NF-e screens configure from the company settings.
class TdmForte : public QObject {
public:
    explicit TdmForte(QObject* parent = nullptr);
    ~TdmForte() override;

    collection::TVizeBoleto VIZeBoleto;
    collection::TVizeBoletoFCClass VIZeBoletoReport;
};
extern TdmForte* dmForte;

} // namespace qelt::finance::cobranca
