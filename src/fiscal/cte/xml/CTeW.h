#pragma once
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/cte/CTe.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <initializer_list>

namespace qelt::fiscal::cte {

// Options of the CT-e writer (distinct from the field writer's own options).
struct TGeradorOpcoesCTe {
    bool NormatizarMunicipios = false;
    TpcnTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false; // carried for the settings; no group reads it
};

// The value of one field row: text, integer, decimal, money or date-time.
struct TValorCampo {
    QVariant v;
    TValorCampo(const QString& s) : v(s) {}
    TValorCampo(const char* s) : v(QString::fromUtf8(s)) {}
    TValorCampo(int i) : v(i) {}
    TValorCampo(double d) : v(d) {}
    TValorCampo(Currency c) : v(double(c)) {}
    TValorCampo(const QDateTime& d) : v(d) {}
};

// One row of a group's field table. `escrever` is the row's layout and kind condition;
// `invalido` the verdict of the row's check, reported as "Conteúdo inválido" right after
// the field.
struct TCampoCTe {
    QString id; // "#005", or a number's IdCampo where a table's ids follow from a base
    const char* tag;
    TpcnTipoCampo tipo;
    int min;
    int max;
    int oc; // 1 required, 0 optional
    TValorCampo valor;
    const char* desc;
    bool escrever = true;
    bool invalido = false;
};

// Writes one CT-e, CT-e OS, GTV-e or simplified CT-e of the model as the XML of layouts
// 2.00, 3.00 and 4.00. It never stops at bad data: every problem becomes an alert line of
// the field writer and GerarXml answers whether the alert list stayed empty. A failed
// municipality lookup by code is the one error that leaves it, with no text kept.
class TCTeW {
public:
    // The offsets date-times are written with; process-wide, set by the caller before a run.
    static void DefinirFusoHorario(const TTimeZoneConf& conf);
    static QString FusoHorarioUF(const QString& UF, const QDateTime& dataHora);

    explicit TCTeW(TCTe& AOwner);
    TCTeW(const TCTeW&) = delete;
    TCTeW& operator=(const TCTeW&) = delete;

    TGerador Gerador;
    TCTe& CTe;
    TGeradorOpcoesCTe Opcoes;
    TVersaoCTe VersaoDF = ve200;
    TModeloCTe ModeloDF = moCTe;
    TpcnTipoAmbiente tpAmb = taProducao;
    TpcnTipoEmissao tpEmis = teNormal;
    int IdCSRT = 0;
    QString CSRT; // the technical responsible's security code: hashed, never written

    bool GerarXml();
    const QString& ChaveCTe() const { return chaveCTe_; }

private:
    QString chaveCTe_;
    QString versao_; // the versao attribute text of the run ("4.00")

    bool V2() const { return VersaoDF == ve200; }
    bool CTeNormal() const { return ModeloDF == moCTe; }
    bool OS() const { return ModeloDF == moCTeOS; }
    bool GTVe() const { return ModeloDF == moGTVe; }
    bool Simp() const { return ModeloDF == moCTeSimp; }
    QString DataHoraUF(const QDateTime& dt) const;

    // The field writer, row by row.
    void Campos(std::initializer_list<TCampoCTe> linhas);
    void Grupo(const QString& tag, const QString& id = {});
    void Fecha(const QString& tag);
    void Invalido(const QString& id, const QString& tag, const QString& desc);
    void Limite(int quantidade, int limite, const QString& id, const QString& tag, const QString& desc,
                const QString& textoLimite = {});
    void CNPJCPF(const QString& idCNPJ, const QString& idCPF, const QString& valor);
    void CNPJ(const QString& id, const QString& valor);
    void Chave(const QString& id, const QString& tag, const QString& valor, const QString& desc,
               const QString& descAlerta, TpcnTipoCampo tipo = tcEsp, int oc = 1);
    void IEParte(const QString& id, const QString& ie, const QString& uf, bool trim);
    void PIN(const QString& id, const QString& pin);
    void RNTRC(const QString& id, const QString& rntrc);
    TpcnTipoCampo TipoQtdRat() const { return VersaoDF == ve400 ? tcDe3 : tcDe2; }

    void GerarChave();
    void EscreverProtocolo();
    void EscreverQRCode();
    void EscreverAssinatura();
    void EscreverInfCte();

    // Header groups.
    void EscreverIde();
    void EscreverInicioFim();
    void EscreverToma3();
    void EscreverToma4();
    void EscreverInfPercurso();
    void EscreverCompl();
    bool ComplVazio() const;
    void EscreverFluxo();
    void EscreverEntrega();
    void EscreverObs(const TObsContCollection& lista, const char* tag, const char* idGrupo, const char* id,
                     int max, const char* desc);

    // Issuer and parties.
    struct TParte;
    void EscreverEmit();
    void EscreverParte(const TParte& p);
    void EscreverTomaParte(bool outro);
    const char* NomeHomologacao() const; // of the sender, shipper, receiver and recipient
    void EscreverRem();
    void EscreverExped();
    void EscreverReceb();
    void EscreverDest();
    void NormatizarMunicipio(int& cMun, QString& xMun, QString& UF, int cPais) const;

    // Value and taxes.
    void EscreverVPrest();
    void EscreverComp(const TCompCollection& lista);
    void EscreverImp();
    void EscreverICMS();
    void EscreverDesoneracao(double vICMSDeson, const QString& cBenef);
    void EscreverICMSUFFim();
    void EscreverInfTribFed();

    // Normal and CT-e OS bodies.
    void EscreverCorpoNormal();
    void EscreverCorpoOS();
    void EscreverInfCTeNorm();
    void EscreverInfCarga(const TInfCarga& c);
    void EscreverInfDoc();
    void EscreverInfNF();
    void EscreverInfNFe(const TInfNFeCollection& lista);
    void EscreverInfOutros();
    // The ids of a document's unit groups follow from one base (the first transport unit id).
    void EscreverUnidades(const TinfUnidTranspCollection& transp, const TinfUnidCargaCollection& carga,
                          int base);
    void EscreverUnidadesCarga(const TinfUnidCargaCollection& carga, int base);
    void EscreverDocAnt();
    void EscreverSeg();
    void EscreverPeri(const TPeriCollection& lista);
    void EscreverVeicNovos();
    void EscreverCobr(const TCobr& c);
    void EscreverInfCteSub(const TInfCteSub& s);
    void EscreverInfGlobalizado();
    void EscreverInfServVinc();
    void EscreverInfServico();
    void EscreverInfDocRef();
    void EscreverInfGTVe();

    // Modal groups.
    void EscreverInfModal();
    void AbrirInfModal();
    void EscreverRodo(const TRodo& r);
    void EscreverOcc(const TRodo& r);
    void EscreverRodo200(const TRodo& r);
    void EscreverRodoOS();
    void EscreverAereo(const TAereo& a);
    void EscreverAquav(const TAquav& a);
    void EscreverFerrov(const TFerrov& f);
    void EscreverFerroEnv(const TFerrov& f);
    void EscreverDuto(const TDuto& d);
    void EscreverMultimodal();

    // Complement, annulment and closing groups.
    void EscreverInfCteComp();
    void EscreverInfCteAnu();
    void EscreverAutXML();
    void EscreverInfRespTec();
    void EscreverInfSolicNFF();
    void EscreverInfPAA();

    // GTV-e and simplified CT-e bodies.
    void EscreverCorpoGTVe();
    void EscreverEndereco(const TEnderEmit& e, const char* grupo, int idBase);
    void EscreverDetGTV();
    void EscreverCorpoSimp();
    void EscreverDet();
    void EscreverInfDocAnt(const TinfDocAntCollection& lista);
    void EscreverInfModalSimp();
    void EscreverTotal();
};

// The namespace of the CT-e schemas.
inline constexpr const char* kNameSpaceCTeW = "http://www.portalfiscal.inf.br/cte";

} // namespace qelt::fiscal::cte
