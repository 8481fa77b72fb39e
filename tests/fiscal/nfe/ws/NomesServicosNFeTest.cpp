// The service and action each kind of NF-e call names: layout 4.00, the older names, the
// state of Bahia's own before 4.00, and the batch's reception and compressed forms.
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/WebServices.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// Checks, with nothing sent, which service namespace and SOAP action the NF-e call classes pick
// for themselves. A derived template runs their naming step and returns the pair to compare. The
// fixture owns one component: the ordinary kinds read version and state from its settings, so
// these are set before a call object is built, while the batch kinds get version and layout
// written onto the object itself. The last test compares the component state and the request and
// answer file suffixes of freshly built calls.
struct TNomes {
    QString servico;
    QString acao;
    bool operator==(const TNomes&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TNomes; a failed comparison then prints "service | action" instead of raw bytes.
void PrintTo(const TNomes& n, std::ostream* os) {
    *os << n.servico.toStdString() << " | " << n.acao.toStdString();
}

// Deriving from the call class gives access to its inner members, and the inherited constructors
// let it be built with the same arguments as S.
template <class S> class TNomesDe : public S {
public:
    using S::S;
    TNomes Nomes() {
        // The two getters are read after this step because it is what fills them. The this-> is
        // required: the base depends on the template parameter, so unqualified names would not be
        // looked up in it.
        this->DefinirServicoEAction();
        return {this->Servico(), this->SoapAction()};
    }
    // A batch kind names by the batch's own version and the layout its address gave.
    TNomes NomesDoLote(TpcnVersaoDF versao, TLayOut layout) {
        // Both values must be in place before Nomes() runs, since the naming step reads them from
        // the object.
        this->versaoDF_ = versao;
        this->FPLayout = layout;
        return Nomes();
    }
};

class NomesServicosNFe : public ::testing::Test {
protected:
    // Both settings are written on each call, so a table row does not inherit the version or state
    // of the row before it.
    void Configurar(TpcnVersaoDF versao, const char* uf) {
        comp.Configuracoes().Geral().SetVersaoDF(versao);
        comp.Configuracoes().WebServices().SetUF(QLatin1String(uf));
    }
    // The address's service and its action (the service followed by "/operation" when given).
    TNomes Esperado(const char* servico, const char* operacao = nullptr) const {
        // With "NFeStatusServico4" and "nfeStatusServicoNF" the service ends in
        // /wsdl/NFeStatusServico4 and the action in /wsdl/NFeStatusServico4/nfeStatusServicoNF.
        // Without an operation the two strings are equal.
        const QString s = comp.GetNameSpaceURI() + QStringLiteral("/wsdl/") + QLatin1String(servico);
        return {s, operacao ? s + u'/' + QLatin1String(operacao) : s};
    }
    // Serves the kinds built from the component alone; those that also take the notes or the event
    // list are constructed in the tests.
    template <class S> TNomes De() { return TNomesDe<S>(&comp).Nomes(); }

    TVizeNFe comp;
};

TEST_F(NomesServicosNFe, CadaTipoPeloLeiauteEPelaUF) {
    struct Caso {
        TpcnVersaoDF versao;
        const char* uf;
        TNomes status, consulta, evento, inutilizacao, cadastro;
    };
    // Two versions crossed with two states. At 3.10 Bahia differs from SP in status, query and
    // voiding, while event and register keep the same names.
    const Caso casos[] = {
        {ve400, "SP", Esperado("NFeStatusServico4", "nfeStatusServicoNF"),
         Esperado("NFeConsultaProtocolo4", "nfeConsultaNF"),
         Esperado("NFeRecepcaoEvento4", "nfeRecepcaoEvento"),
         Esperado("NFeInutilizacao4", "nfeInutilizacaoNF"),
         Esperado("CadConsultaCadastro4", "consultaCadastro")},
        // Bahia's names stop at 4.00
        {ve400, "BA", Esperado("NFeStatusServico4", "nfeStatusServicoNF"),
         Esperado("NFeConsultaProtocolo4", "nfeConsultaNF"),
         Esperado("NFeRecepcaoEvento4", "nfeRecepcaoEvento"),
         Esperado("NFeInutilizacao4", "nfeInutilizacaoNF"),
         Esperado("CadConsultaCadastro4", "consultaCadastro")},
        {ve310, "SP", Esperado("NfeStatusServico2"), Esperado("NfeConsulta2"), Esperado("RecepcaoEvento"),
         Esperado("NfeInutilizacao2"), Esperado("CadConsultaCadastro2")},
        {ve310, "BA", Esperado("NfeStatusServico", "NfeStatusServicoNF"), Esperado("NfeConsulta"),
         Esperado("RecepcaoEvento"), Esperado("NfeInutilizacao", "NfeInutilizacao"),
         Esperado("CadConsultaCadastro2")},
    };
    for (const Caso& c : casos) {
        Configurar(c.versao, c.uf);
        SCOPED_TRACE(std::string(c.uf) + " " + VersaoDFToStr(c.versao).toStdString());
        EXPECT_EQ(De<TNFeStatusServico>(), c.status);
        EXPECT_EQ(TNomesDe<TNFeConsulta>(&comp, comp.NotasFiscais()).Nomes(), c.consulta);
        EXPECT_EQ(TNomesDe<TNFeEnvEvento>(&comp, comp.EventoNFe()).Nomes(), c.evento);
        EXPECT_EQ(De<TNFeInutilizacao>(), c.inutilizacao);
        EXPECT_EQ(De<TNFeConsultaCadastro>(), c.cadastro);
        // The CSC service has a single expected name, whatever version and state the row has set.
        EXPECT_EQ(De<TAdministrarCSCNFCe>(), Esperado("CscNFCe", "admCscNFCe"));
    }
}

TEST_F(NomesServicosNFe, LotePelaVersaoDoLoteEPeloLeiauteDoEndereco) {
    Configurar(ve400, "SP");
    TNomesDe<TNFeRecepcao> envio(&comp, comp.NotasFiscais());
    TNomesDe<TNFeRetRecepcao> recibo(&comp, comp.NotasFiscais());
    EXPECT_EQ(envio.NomesDoLote(ve400, LayNfeAutorizacao), Esperado("NFeAutorizacao4", "nfeAutorizacaoLote"));
    EXPECT_EQ(recibo.NomesDoLote(ve400, LayNfeRetAutorizacao),
              Esperado("NFeRetAutorizacao4", "nfeRetAutorizacaoLote"));
    // the batch's own older version, whatever the settings say
    EXPECT_EQ(TNomesDe<TNFeRecepcao>(&comp, comp.NotasFiscais()).NomesDoLote(ve310, LayNfeAutorizacao),
              Esperado("NfeAutorizacao"));
    EXPECT_EQ(TNomesDe<TNFeRetRecepcao>(&comp, comp.NotasFiscais()).NomesDoLote(ve310, LayNfeRetAutorizacao),
              Esperado("NfeRetAutorizacao"));
    EXPECT_EQ(TNomesDe<TNFeRecibo>(&comp, comp.NotasFiscais()).NomesDoLote(ve310, LayNfeRetAutorizacao),
              Esperado("NfeRetAutorizacao"));
    // the reception layout of states without authorisation
    EXPECT_EQ(TNomesDe<TNFeRecepcao>(&comp, comp.NotasFiscais()).NomesDoLote(ve300, LayNfeRecepcao),
              Esperado("NfeRecepcao2"));
    EXPECT_EQ(TNomesDe<TNFeRetRecepcao>(&comp, comp.NotasFiscais()).NomesDoLote(ve300, LayNfeRetRecepcao),
              Esperado("NfeRetRecepcao2"));

    // compressed: the action's suffix by version, and the body's own element
    TNomesDe<TNFeRecepcao> zip4(&comp, comp.NotasFiscais());
    // Set before the names are asked for, because the suffix is added while the action is being
    // built.
    zip4.Zipado = true;
    EXPECT_EQ(zip4.NomesDoLote(ve400, LayNfeAutorizacao).acao,
              Esperado("NFeAutorizacao4", "nfeAutorizacaoLote").acao + QStringLiteral("ZIP"));
    EXPECT_EQ(zip4.BodyElement(), QStringLiteral("nfeDadosMsgZip"));
    TNomesDe<TNFeRecepcao> zip3(&comp, comp.NotasFiscais());
    zip3.Zipado = true;
    // The 3.10 action has no operation part, so the suffix lands on the service name and gives
    // /wsdl/NfeAutorizacaoLoteZip; at 4.00 it follows the operation and gives
    // nfeAutorizacaoLoteZIP.
    EXPECT_EQ(zip3.NomesDoLote(ve310, LayNfeAutorizacao).acao,
              Esperado("NfeAutorizacao").acao + QStringLiteral("LoteZip"));
    // This object was named earlier without Zipado, so it shows the plain element as the
    // counterpart.
    EXPECT_EQ(envio.BodyElement(), QStringLiteral("nfeDadosMsg"));
}

TEST_F(NomesServicosNFe, CadaTipoComSeusArquivosEEstado) {
    const TNFeStatusServico status(&comp);
    const TNFeRecepcao envio(&comp, comp.NotasFiscais());
    const TNFeRetRecepcao recibo(&comp, comp.NotasFiscais());
    const TNFeRecibo umRecibo(&comp, comp.NotasFiscais());
    const TNFeConsulta consulta(&comp, comp.NotasFiscais());
    const TNFeEnvEvento evento(&comp, comp.EventoNFe());
    const TNFeInutilizacao inutilizacao(&comp);
    const TNFeConsultaCadastro cadastro(&comp);
    const TAdministrarCSCNFCe csc(&comp);
    const struct {
        // A reference, so the named objects above must live as long as the table. TNFeRecibo
        // shares its file suffixes with TNFeRetRecepcao and is told apart by its state.
        const TNFeWebService& s;
        TStatusVIZeNFe estado;
        const char* env;
        const char* resp;
    } casos[] = {{status, stNFeStatusServico, "ped-sta", "sta"},
                 {envio, stNFeRecepcao, "env-lot", "rec"},
                 {recibo, stNFeRetRecepcao, "ped-rec", "pro-rec"},
                 {umRecibo, stNFeRecibo, "ped-rec", "pro-rec"},
                 {consulta, stNFeConsulta, "ped-sit", "sit"},
                 {evento, stNFeEvento, "ped-eve", "eve"},
                 {inutilizacao, stNFeInutilizacao, "ped-inu", "inu"},
                 {cadastro, stNFeCadastro, "ped-cad", "cad"},
                 {csc, stAdmCSCNFCe, "ped-csc", "csc"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.s.ClassName().toStdString());
        EXPECT_EQ(c.s.Status(), c.estado);
        EXPECT_EQ(c.s.ArqEnv(), QLatin1String(c.env));
        EXPECT_EQ(c.s.ArqResp(), QLatin1String(c.resp));
    }
}

} // namespace
