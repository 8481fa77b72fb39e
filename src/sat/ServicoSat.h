#pragma once
#include "core/Sessao.h"
#include "fiscal/sat/VizeSAT.h"
#include "platform/Exception.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace qelt::fiscal {
class TVizeIntegrador;
}

namespace qelt::sat {

// A refusal or failure of the SAT rules, with the message the screen shows.
class ESat : public Exception {
public:
    using Exception::Exception;
};

// What the SAT component is configured from: the company's settings row, this computer's
// terminal row, the company and the system row. The two secrets are not here: they are
// read when the component asks for them.
struct TConfigSat {
    // terminal
    bool TerminalExiste = false;
    QString TIPO_SAT_DLL, CAMINHO_SAT_DLL, MODELO_SAT_DLL, TIPOIMPRESSORA, PORTA, VELOCIDADE, MODELO, COLUNAS;
    int ESPACO_ENTRE_LINHAS = 0, LINHAS_ENTRE_CUPOM = 0, LARGURA_BOBINA = 0;
    double MARGEM_DIREITA = 0, MARGEM_ESQUERDA = 0, MARGEM_INFERIOR = 0, MARGEM_SUPERIOR = 0;
    // settings of the company
    QString CFE_VERSAO;
    int AMBIENTE = 0;
    QString TIPO_APLICATIVO, PASTA_CFE_SCHEMA, PASTA_CFE_VENDA, PASTA_CFE_CANCELAMENTO, PASTA_CFE_ENVIO;
    QString MFE_INPUT, MFE_OUTPUT, LOGOMARCA;
    int CLIENTE_PADRAO = 0;
    // company and system
    QString CNPJ, IE, IM, SITE, EMAIL;
    int CRT = 0;
    QString ConfigCNPJ, ConfigEMPRESA;
};

// The digits and letters of a document number: blanks, parentheses, commas, hyphens,
// points and slashes removed.
QString LimpaDocumento(const QString& texto);

// The 0/1/2 sorting and searching of the coupon list.
struct TFiltroSat {
    int idx = 0;
    bool Descendente = false;
    QString Texto;
    QDate Inicio, Fim;
    QChar Situacao = u'T';
};

// The settings, the coupon rows and the SAT commands of one company's coupons. Every row
// update is one transaction.
class TServicoSat {
public:
    // decifra: the settings cipher, reading the secrets kept enciphered.
    TServicoSat(core::TSessao sessao, std::function<QString(const QString&)> decifra);

    // Raises "Módulo DF-e ainda não foi configurado, impossível continuar!" without a
    // settings row for the company.
    TConfigSat LeConfiguracao() const;
    bool TerminalCadastrado() const;
    QByteArray CodigoAtivacao() const;
    QByteArray AssinaturaAC() const;
    QString ChaveAcessoValidador() const;
    // The validator's access key for test payments (its published test key, not a secret).
    QString ChaveAcessoValidadorTeste() const;

    // The settings into the component and the integrator, as the data module does before
    // every use of the device (printers aside).
    static void AplicaConfiguracao(fiscal::sat::TVizeSAT& sat, const TConfigSat& cfg, int idCaixa,
                                   fiscal::TVizeIntegrador* integrador);

    // The coupon list: base text with its "/*where*/" marker, and the conditions and order
    // for a filter, with the values it binds.
    static QString SqlLista();
    QString CondicoesLista(const TFiltroSat& f, QVariantMap& params) const;

    // The device must answer that it is in operation ("8000") before a send or a cancel.
    static void VerificaStatus(fiscal::sat::TVizeSAT& sat);
    // Rebuilds the CF-e of a listed coupon (NFCE_MASTER.CODIGO) in the component.
    void PreencheCFe(fiscal::sat::TVizeSAT& sat, int codigo) const;
    // Sends the CF-e held by the component and records the answer under the coupon.
    void EnviaCFe(fiscal::sat::TVizeSAT& sat, int codigo) const;
    // Status, rebuild, send and record of one coupon in "G" or "O".
    void TransmiteCFe(fiscal::sat::TVizeSAT& sat, int codigo) const;
    void GravaRetornoSAT(int codigo, const QString& chave, const QDateTime& emissao, const QString& xml,
                         const QString& protocolo, int nCFe, int nserieSAT) const;
    // Cancels the coupon (in "T") on the device and records the cancellation XML.
    void CancelaCFe(fiscal::sat::TVizeSAT& sat, int codigo) const;
    // The situation of a coupon; empty when there is none.
    QString Situacao(int codigo) const;
    // The XML to print again: the cancellation's for a cancelled coupon.
    QString XmlImpressao(int codigo, bool* cancelado) const;

private:
    QVariant valor(const QString& sql, const QVariantMap& params) const;
    core::TSessao sessao_;
    std::function<QString(const QString&)> decifra_;
};

// The SAT component set from the session's company settings row and terminal row (the till
// number the session's), the integrator's too; returns what was read. Raises as
// LeConfiguracao without the settings row.
TConfigSat ConfiguraSATDaEmpresa(const core::TSessao& sessao, fiscal::sat::TVizeSAT& sat,
                                 const std::function<QString(const QString&)>& decifra,
                                 fiscal::TVizeIntegrador* integrador);

} // namespace qelt::sat
