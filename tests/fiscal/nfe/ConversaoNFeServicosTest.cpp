/*
 * Checks the conversions around the NF-e services: layouts to service names and schemas, schemas
 * to file stems, event codes, models and versions. Tables written out by hand are run through the
 * functions in one direction or both. The functions that read take an ok flag by reference and
 * still return a usable value on unknown input, so the tests look at value and flag together.
 * Event codes are also read through the registry shared by the documents, where the NF-e reader is
 * found under its document name.
 */
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

// Two layouts may share a schema, as NfeRecepcao and NfeAutorizacao do with schNfe, so only the
// service name is read back to a layout.
TEST(ConversaoNFeServicos, EveryLayoutHasItsServiceSchemaAndStem) {
    struct Linha {
        TLayOut layOut;
        const char* servico;
        TSchemaNFe schema;
        const char* radical;
    };
    const Linha tabela[] = {
        {LayNfeRecepcao, "NfeRecepcao", schNfe, "Nfe"},
        {LayNfeRetRecepcao, "NfeRetRecepcao", schconsReciNFe, "consReciNFe"},
        {LayNfeCancelamento, "NfeCancelamento", schcancNFe, "cancNFe"},
        {LayNfeInutilizacao, "NfeInutilizacao", schInutNFe, "InutNFe"},
        {LayNfeConsulta, "NfeConsultaProtocolo", schconsSitNFe, "consSitNFe"},
        {LayNfeStatusServico, "NfeStatusServico", schconsStatServ, "consStatServ"},
        {LayNfeCadastro, "NfeConsultaCadastro", schconsCad, "consCad"},
        {LayNFeCCe, "RecepcaoEvento", schenvEvento, "envEvento"},
        {LayNFeEvento, "RecepcaoEvento", schenvEvento, "envEvento"},
        {LayNFeEventoAN, "RecepcaoEvento", schenvEvento, "envEvento"},
        {LayNFeConsNFeDest, "NfeConsultaDest", schconsNFeDest, "consNFeDest"},
        {LayNFeDownloadNFe, "NfeDownloadNF", schdownloadNFe, "downloadNFe"},
        {LayNfeAutorizacao, "NfeAutorizacao", schNfe, "Nfe"},
        {LayNfeRetAutorizacao, "NfeRetAutorizacao", schretEnviNFe, "retEnviNFe"},
        {LayAdministrarCSCNFCe, "AdministrarCSCNFCe", schadmCscNFCe, "admCscNFCe"},
        {LayDistDFeInt, "NFeDistribuicaoDFe", schdistDFeInt, "distDFeInt"},
        {LayNFCeEPEC, "EventoEPEC", scheventoEPEC, "eventoEPEC"},
        {LayNFeURLQRCode, "", schErro, "Erro"},
        {LayURLConsultaNFe, "", schErro, "Erro"},
        {LayURLConsultaNFCe, "", schErro, "Erro"},
    };
    // Ties the table to the enumeration: its last value is 19 and the table has 20 rows. A layout
    // added before the last one without a row here stops the test.
    ASSERT_EQ(std::size(tabela), std::size_t(LayURLConsultaNFCe) + 1);
    for (const auto& l : tabela) {
        SCOPED_TRACE(l.servico);
        EXPECT_EQ(LayOutToServico(l.layOut), QString::fromLatin1(l.servico));
        EXPECT_EQ(LayOutToSchema(l.layOut), l.schema);
        EXPECT_EQ(SchemaNFeToStr(l.schema), QString::fromLatin1(l.radical));
        // Every service name except the shared event one reads back as its own layout.
        bool ok = false;
        const TLayOut lido = ServicoToLayOut(ok, QString::fromLatin1(l.servico));
        // Holds for the three URL layouts too: their empty service name is accepted, but which
        // layout it gives is left unchecked.
        EXPECT_TRUE(ok);
        // Three layouts share this name, and reading it gives LayNFeEventoAN, the last of the
        // three in the table.
        if (QByteArray(l.servico) == "RecepcaoEvento") {
            EXPECT_EQ(lido, LayNFeEventoAN);
        } else if (*l.servico) {
            EXPECT_EQ(lido, l.layOut);
        }
    }

    bool ok = false;
    // Service names are read without regard to case.
    EXPECT_EQ(ServicoToLayOut(ok, "recepcaoevento"), LayNFeEventoAN);
    EXPECT_TRUE(ok);
    // The fallback is itself a real layout, so only the flag tells an unknown name from
    // "NfeRecepcao".
    EXPECT_EQ(ServicoToLayOut(ok, "NfeNenhum"), LayNfeRecepcao);
    EXPECT_FALSE(ok);
}

TEST(ConversaoNFeServicos, SchemaStemsKeepTheValueNameCase) {
    // The stem is the name of the value without its "sch" prefix and with its capitals kept:
    // schcancNFe gives "cancNFe" above, while schEnvEventoCancNFe gives "EnvEventoCancNFe".
    const std::pair<TSchemaNFe, const char*> radicais[] = {
        {schEnvEventoCancNFe, "EnvEventoCancNFe"},
        {schEnvConfRecebto, "EnvConfRecebto"},
        {schManifDestOperNaoRealizada, "ManifDestOperNaoRealizada"},
        {schCancConcFinanceira, "CancConcFinanceira"},
    };
    for (const auto& [schema, radical] : radicais)
        EXPECT_EQ(SchemaNFeToStr(schema), QString::fromLatin1(radical));
}

TEST(ConversaoNFeServicos, EventSchemaStems) {
    // The event stem is an "e" followed by the event code, so schcancNFe gives "e110111", where
    // 110111 is the code read as teCancelamento in the next test. The same schema has another stem
    // in SchemaNFeToStr, "cancNFe".
    const std::pair<TSchemaNFe, const char*> radicais[] = {
        {schEnvCCe, "e110110"},
        {schcancNFe, "e110111"},
        {schCancSubst, "e110112"},
        {schEnvEPEC, "e110140"},
        {schPedProrrog1, "e111500"},
        {schPedProrrog2, "e111501"},
        {schCanPedProrrog1, "e111502"},
        {schCanPedProrrog2, "e111503"},
        {schConcFinanceira, "e110750"},
        {schCancConcFinanceira, "e110751"},
        {schManifDestConfirmacao, "e210200"},
        {schManifDestCiencia, "e210210"},
        {schManifDestDesconhecimento, "e210220"},
        {schManifDestOperNaoRealizada, "e210240"},
        {schCompEntrega, "e110130"},
        {schCancCompEntrega, "e110131"},
        {schAtorInteressadoNFe, "e110150"},
        {schInsucessoEntregaNFe, "e110192"},
        {schCancInsucessoEntregaNFe, "e110193"},
    };
    for (const auto& [schema, radical] : radicais)
        EXPECT_EQ(SchemaEventoToStr(schema), QString::fromLatin1(radical));
    // A schema that stands for no single event has no event stem. That includes the envelope
    // schenvEvento and schEnvEventoCancNFe, although the latter has a stem of its own in
    // SchemaNFeToStr.
    EXPECT_EQ(SchemaEventoToStr(schEnvEventoCancNFe), "");
    EXPECT_EQ(SchemaEventoToStr(schenvEvento), "");
    EXPECT_EQ(SchemaEventoToStr(schNfe), "");
}

TEST(ConversaoNFeServicos, EventCodes) {
    // "-99999" is a listed code: it reads as teNaoMapeado with the flag true. An unknown code
    // gives the same value with the flag false.
    const std::pair<const char*, TpcnTpEvento> codigos[] = {
        {"-99999", teNaoMapeado},
        {"110110", teCCe},
        {"110111", teCancelamento},
        {"110112", teCancSubst},
        {"110140", teEPECNFe},
        {"111500", tePedProrrog1},
        {"111501", tePedProrrog2},
        {"111502", teCanPedProrrog1},
        {"111503", teCanPedProrrog2},
        {"210200", teManifDestConfirmacao},
        {"210210", teManifDestCiencia},
        {"210220", teManifDestDesconhecimento},
        {"210240", teManifDestOperNaoRealizada},
        {"610600", teRegistroCTe},
        {"610614", teMDFeAutorizadoComCTe},
        {"790700", teAverbacaoExportacao},
        {"990900", teVistoriaSuframa},
        {"990910", teConfInternalizacao},
        {"110180", teComprEntrega},
        {"610554", teRegPasAutMDFeComCte},
        {"610510", teRegPasNfeProMDFe},
        {"610615", teCancelamentoMDFeAutComCTe},
        {"610610", teMDFeAutorizado},
        {"110130", teComprEntregaNFe},
        {"110131", teCancComprEntregaNFe},
        {"110150", teAtorInteressadoNFe},
        {"610130", teComprEntregaCTe},
        {"610131", teCancComprEntregaCTe},
        {"610601", teCTeCancelado},
        {"110192", teInsucessoEntregaNFe},
        {"110193", teCancInsucessoEntregaNFe},
        {"610514", teRegPasNfeProMDFeCte},
        {"610500", teRegistroPassagemNFe},
        {"110750", teConcFinanceira},
        {"110751", teCancConcFinanceira},
        {"510630", teRegistroPassagemMDFe},
    };
    // Guards the list above against a row dropped by mistake, which the loop would not notice.
    ASSERT_EQ(std::size(codigos), 36u);
    for (const auto& [codigo, evento] : codigos) {
        bool ok = false;
        EXPECT_EQ(StrToTpEventoNFe(ok, codigo), evento) << codigo;
        EXPECT_TRUE(ok) << codigo;
    }
    // Starts as true, so that the check below fails if the function leaves the flag untouched on
    // an unknown code.
    bool ok = true;
    EXPECT_EQ(StrToTpEventoNFe(ok, "999999"), teNaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(ConversaoNFeServicos, NFeEventCodesReachTheSharedRegistry) {
    // Registered when the program starts, before anyone asks.
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, "110180", "NFe"), teComprEntrega);
    EXPECT_TRUE(ok);
    // Registering again changes nothing.
    RegistrarStrToTpEventoNFe();
    // The document name is matched without regard to case: "nfe" reaches the same reader as "NFe".
    EXPECT_EQ(StrToTpEventoDFe(ok, "110130", "nfe"), teComprEntregaNFe);
    EXPECT_TRUE(ok);
    // The shared registry passes on the reader's own answer for an unknown code, both the value
    // and the flag.
    EXPECT_EQ(StrToTpEventoDFe(ok, "999999", "NFe"), teNaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(ConversaoNFeServicos, ModelVersionAndQrCodeVersion) {
    EXPECT_EQ(ModeloDFToStr(moNFe), "55");
    EXPECT_EQ(ModeloDFToStr(moNFCe), "65");
    bool ok = false;
    EXPECT_EQ(StrToModeloDF(ok, "65"), moNFCe);
    EXPECT_TRUE(ok);
    // Model 57 is not one of the two handled here, so it falls back to moNFe with the flag false.
    EXPECT_EQ(StrToModeloDF(ok, "57"), moNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ModeloDFToPrefixo(moNFe), "NFe");
    EXPECT_EQ(ModeloDFToPrefixo(moNFCe), "NFCe");
    // 9 is no value of the enumeration. The prefix falls back to "NFe", whereas the version
    // numbers below fall back to 0.
    EXPECT_EQ(ModeloDFToPrefixo(static_cast<TpcnModeloDF>(9)), "NFe");

    EXPECT_EQ(VersaoDFToStr(ve200), "2.00");
    EXPECT_EQ(VersaoDFToStr(ve300), "3.00");
    EXPECT_EQ(VersaoDFToStr(ve310), "3.10");
    EXPECT_EQ(VersaoDFToStr(ve400), "4.00");
    EXPECT_DOUBLE_EQ(VersaoDFToDbl(ve200), 2.0);
    EXPECT_DOUBLE_EQ(VersaoDFToDbl(ve310), 3.1);
    EXPECT_DOUBLE_EQ(VersaoDFToDbl(ve400), 4.0);
    EXPECT_DOUBLE_EQ(VersaoDFToDbl(static_cast<TpcnVersaoDF>(9)), 0);

    EXPECT_EQ(VersaoQrCodeToStr(veqr000), "0");
    EXPECT_EQ(VersaoQrCodeToStr(veqr200), "2");
    EXPECT_DOUBLE_EQ(VersaoQrCodeToDbl(veqr300), 3);
    EXPECT_DOUBLE_EQ(VersaoQrCodeToDbl(static_cast<TpcnVersaoQrCode>(9)), 0);
}

TEST(ConversaoNFeServicos, LayoutVersionFromANumber) {
    // Any number falls into a band: below 3.0 gives ve200, from 3.0 ve300, from 3.1 ve310 and from
    // 4.0 ve400. Even 0.0 and 5.0 are accepted with the flag true. The band edges allow for
    // rounding, so 3.1 less 1e-12 is still ve310, but 3.09 is too far below and stays ve300.
    const std::pair<double, TpcnVersaoDF> casos[] = {
        {2.0, ve200},
        {1.0, ve200},
        {0.0, ve200},
        {3.0, ve300},
        {3.09, ve300},
        {3.1, ve310},
        {3.99, ve310},
        {4.0, ve400},
        {5.0, ve400},
        // "3.10" read through a computation that lands just below.
        {3.1 - 1e-12, ve310},
    };
    for (const auto& [numero, versao] : casos) {
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, numero), versao) << numero;
        EXPECT_TRUE(ok) << numero;
    }
    // The version read from its own text lands on itself.
    for (const TpcnVersaoDF v : {ve200, ve300, ve310, ve400}) {
        bool ok = false;
        // For ve310 the text "3.10" becomes the double 3.1, which sits right on a band edge.
        EXPECT_EQ(DblToVersaoDF(ok, VersaoDFToStr(v).toDouble()), v);
    }
    bool ok = true;
    // NaN compares false with every number and so belongs to no band. It gives ve310, and it is
    // the one input here that clears the flag.
    EXPECT_EQ(DblToVersaoDF(ok, std::numeric_limits<double>::quiet_NaN()), ve310);
    EXPECT_FALSE(ok);
}
