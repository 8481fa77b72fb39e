#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/nfe/modelo/NFe.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace qelt::fiscal::nfe {

// Options of the note writer (distinct from the field writer's own options).
struct TGeradorOpcoesNFe {
    bool GerarTagIPIparaNaoTributado = true;
    bool GerarTXTSimultaneamente = false;
    bool NormatizarMunicipios = false;
    TpcnTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;
};

// Writes one NF-e or NFC-e of the model as the XML of layouts 2.00 to 4.00. It never
// stops at bad data: every problem becomes an alert line of the field writer, the text is
// produced all the same and GerarXml answers whether the alert list stayed empty.
class TNFeW {
public:
    // The UTC offset ("-03:00") of a state at an instant; process-wide, installed by the
    // component before each run. Unset, the state's legal offset is used.
    using TFusoHorario = std::function<QString(const QString& UF, const QDateTime& dataHora)>;
    static void DefinirFusoHorario(TFusoHorario fuso);
    static QString FusoHorarioUF(const QString& UF, const QDateTime& dataHora);

    explicit TNFeW(TNFe& AOwner);
    TNFeW(const TNFeW&) = delete;
    TNFeW& operator=(const TNFeW&) = delete;

    TGerador Gerador;
    TNFe& NFe;
    TGeradorOpcoesNFe Opcoes;
    int IdCSRT = 0;
    QString CSRT; // the technical responsible's security code; hashed, never written

    bool GerarXml();
    QString ObterNomeArquivo() const;
    const QString& ChaveNFe() const { return chaveNFe_; }

private:
    // Working fields of one run.
    bool Usar_tcDe4 = false;
    TpcnTipoCampo FormatoValor4ou2 = tcDe2;
    TpcnTipoCampo FormatoValor10ou4 = tcDe10;
    QString Versao;
    QString chaveNFe_;

    double V() const { return NFe.infNFe.Versao; }
    // Field-writer shortcuts: occurrence R = 1, O = 0.
    void Campo(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
               const QVariant& valor, const QString& descricao = {}, bool parse = true,
               const QString& atributo = {});
    void Grupo(const QString& tag, const QString& id = {});
    void Alerta(const QString& id, const QString& tag, const QString& descricao, const QString& msg);
    void AlertaLimite(int quantidade, int limite, const QString& id, const QString& tag,
                      const QString& descricao = {});
    // Percentage kind: d4 1-7 from layout 3.10, d2 1-5 before.
    void Percentual(const QString& id, const QString& tag, int oc, double valor, const QString& desc = {});
    QString DataHoraUF(const QDateTime& dt, const QString& tag) const;

    void GerarChave();
    void EscreverInfNFe();
    void EscreverInfNFeSupl();
    void EscreverSignature();
    void EscreverProtNFe();
    void EscreverAgropecuario();

    // Identification and parties.
    void EscreverIde();
    void EscreverNFref();
    void EscreverRefNFe(int i);
    void EscreverRefNF(int i);
    void EscreverRefNFP(int i);
    void EscreverRefCTe(int i);
    void EscreverRefECF(int i);
    void EscreverEmit();
    void EscreverEnderEmit();
    void EscreverAvulsa();
    void EscreverDest();
    void EscreverEnderDest(QString& UF);
    void EscreverRetirada();
    void EscreverEntrega();
    void EscreverAutXML();
    void ResolverMunicipioUF(QString& xUF, QString& xMun, int& cMun, int cPais, const QString& vxUF,
                             const QString& vxMun, int vcMun) const;

    // Items.
    void EscreverDet();
    void EscreverProd(int i);
    void EscreverNVE(int i);
    void EscreverGCred(int i);
    void EscreverDI(int i);
    void EscreverAdi(int i, int j);
    void EscreverDetExport(int i);
    void EscreverRastro(int i);
    void EscreverVeicProd(int i);
    void EscreverMed(int i);
    void EscreverArma(int i);
    void EscreverComb(int i);
    void EscreverCIDE(int i);
    void EscreverEncerrante(int i);
    void EscreverOrigComb(int i);
    void EscreverICMSComb(int i);
    void EscreverICMSInter(int i);
    void EscreverICMSCons(int i);
    void EscreverImposto(int i);
    void EscreverGTIN(const QString& valor, QStringView tag);
    // Each entry of a list as its group, then the alert when there are too many.
    void EscreverListaItem(int quantidade, const QString& tag, const QString& id, int limite,
                           const std::function<void(int)>& grupo);
    static bool ValidarCodigoANVISA(const QString& codigo);

    // Item taxes.
    void EscreverICMS(int i);
    bool ForcarTag938() const;
    bool ForcarTag906() const;
    void EscreverIPI(int i);
    void EscreverII(int i);
    void EscreverPIS(int i);
    void EscreverPISST(int i);
    void EscreverCOFINS(int i);
    void EscreverCOFINSST(int i);
    void EscreverISSQN(int i);
    void EscreverICMSUFDest(int i);
    void EscreverImpostoDevol(int i);
    // Consumption-tax reform groups, written only when the model fills them.
    bool ReformaPreenchida(int i) const;
    void EscreverIS(int i);
    void EscreverIBSCBS(int i);
    void EscreverCredPres(const QString& tag, const TgIBSCBSCredPres& c);
    void EscreverMonofasia(const TgIBSCBSMono& m);
    void EscreverTotaisReforma();
    void EscreverObsItem(int i);

    // Totals, transport, billing, payment.
    void EscreverTotal();
    void EscreverICMSTot();
    void EscreverISSQNtot();
    void EscreverRetTrib();
    void EscreverTransp();
    void EscreverTransporta();
    void EscreverRetTransp();
    void EscreverVeicTransp();
    void EscreverReboque();
    void EscreverVol();
    void EscreverLacres(int i);
    void EscreverCobr();
    void EscreverFat();
    void EscreverDup();
    void EscreverPag();

    // Closing groups.
    void EscreverInfIntermed();
    void EscreverInfAdic();
    void EscreverObsCont();
    void EscreverObsFisco();
    void EscreverProcRef();
    void EscreverExporta();
    void EscreverCompra();
    void EscreverCana();
    void EscreverForDia();
    void EscreverDeduc();
    void EscreverInfRespTec();
};

// Suffix of the ICMS group of a situation ("00", "Part", "ST"); empty outside the layout.
QString SufixoGrupoICMS(TpcnCSTIcms CST);

// The namespace of the NF-e schema.
inline constexpr const char* kNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";

} // namespace qelt::fiscal::nfe
