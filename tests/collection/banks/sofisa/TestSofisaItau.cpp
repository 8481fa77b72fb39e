// Sofisa through Itaú: Itaú's boleto under bank 341, Sofisa's remittance records, the
// return read as bank 637, and Sofisa's own occurrence codes.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/banks/sofisa/BancoSofisa.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Common setup: CNAB 400, a transmission code and the standard titles, whose carteira is
// overridden by the second callback. The default 109 is the one the remittance accepts; another
// value is passed to provoke the refusal.
void PrepararSofisaItau(TVizeBoleto& boleto, const QString& carteira = u"109"_qs) {
    PrepararBoleto(boleto, cobBancoSofisaItau, c400);
    boleto.Cedente().CodigoTransmissao = u"0637000012345"_qs;
    PreencherTitulosPadrao(boleto, {}, [&carteira](TVizeTitulo& t, int) { t.SetCarteira(carteira); });
}

TEST(SofisaItau, RemittanceMatchesThePublishedPositions) {
    TVizeBoleto boleto;
    PrepararSofisaItau(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/sofisa/golden/sofisa_itau400.rem");
    // The protest completed the title's instructions and the title keeps them.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao1, u"06");
}

// A protest after the due date puts instruction 06 in the first free place, once; without one
// the instructions stay.
TEST(SofisaItau, ProtestInstructionTakesTheFirstFreePlace) {
    // Instructions before and after the remittance is generated. In the third case 06 is already
    // there and must not be written twice.
    struct TCaso {
        bool protesto;
        const char16_t *antes1, *antes2, *depois1, *depois2;
    };
    const TCaso casos[] = {
        {true, u"", u"", u"06", u""},
        {true, u"03", u"", u"03", u"06"},
        {true, u"03", u"06", u"03", u"06"},
        {false, u"", u"", u"", u""},
    };
    for (const TCaso& c : casos) {
        TVizeBoleto boleto;
        PrepararSofisaItau(boleto);
        TVizeTitulo& t = *boleto.ListadeBoletos()[0];
        // An invalid QDate stands for no protest and replaces the date a standard title may bring.
        t.SetDataProtesto(c.protesto ? t.Vencimento().addDays(5) : QDate());
        t.Instrucao1 = QString::fromUtf16(c.antes1);
        t.Instrucao2 = QString::fromUtf16(c.antes2);
        // The lines are discarded: the call is made for its effect on the title, whose
        // instructions are completed while its record is written.
        LinhasRemessa(boleto);
        EXPECT_EQ(t.Instrucao1, QStringView(c.depois1));
        EXPECT_EQ(t.Instrucao2, QStringView(c.depois2));
    }
}

TEST(SofisaItau, BoletoIsItausUnderBank341) {
    TVizeBoleto boleto;
    PrepararSofisaItau(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    EXPECT_TRUE(codigo.startsWith(u"3419"));
    // Index 19 is where the free field starts, after bank, currency, check digit, due factor and
    // value; it opens with the carteira.
    EXPECT_EQ(codigo.mid(19, 3), u"109");
    EXPECT_TRUE(boleto.Banco().LocalPagamento().endsWith(u"BANCO SOFISA SA"));
}

TEST(SofisaItau, RefusalsOfCarteiraAndCnab240) {
    TVizeBoleto boleto;
    PrepararSofisaItau(boleto, u"110"_qs);
    try {
        LinhasRemessa(boleto);
        // Reached when no exception came, so a remittance that is accepted fails the test instead
        // of passing unnoticed.
        FAIL() << "carteira 110 written";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4).");
    }
    // The carteira is still 110, so the different message also shows that the layout is refused
    // before the carteira is looked at.
    boleto.LayoutRemessa = c240;
    try {
        LinhasRemessa(boleto);
        FAIL() << "a CNAB 240 remittance written";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
    // Called directly, without the checks of a whole remittance, the CNAB 240 header must refuse
    // by itself.
    EXPECT_THROW(boleto.Banco().BancoClass()->GerarRegistroHeader240(1), qelt::Exception);
}

TEST(SofisaItau, FineValueSpeciesAndNFeKey) {
    TVizeBoleto boleto;
    PrepararSofisaItau(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.PercentualMulta = 2.5;
    t.EspecieDoc = u"dm"_qs;
    t.CriarNFeNaLista()->ChaveNFe = u"35250311222333000181550010000012341000012345"_qs;
    QStringList linhas = LinhasRemessa(boleto);
    // The leading 2 marks a percentage, and the thirteen digits after it have four decimals: 2.5
    // becomes 0000000025000.
    EXPECT_EQ(linhas[1].mid(89, 14), u"20000000025000");
    EXPECT_EQ(linhas[1].mid(147, 2), u"DM"); // not translated, only upper-cased
    // The 44 characters of the key come after the usual 400, so a title with an invoice has a
    // longer line.
    EXPECT_EQ(linhas[1].size(), 444);
    EXPECT_EQ(linhas[1].right(44), u"35250311222333000181550010000012341000012345");
    t.MultaValorFixo = true;
    linhas = LinhasRemessa(boleto);
    // The same 2.5 is now money with two decimals, 0000000000250.
    EXPECT_EQ(linhas[1].mid(90, 13), u"0000000000250");
}

// Header, one detail and trailer, with the bank number and the occurrence open to variation.
// Positions here count from 0, and each replacement has the length it replaces, so the lines stay
// at 400.
QStringList RetornoSofisaItau(const QString& banco, const QString& ocorrencia) {
    QString header = QString(400, u' ');
    header.replace(0, 26, u"02RETORNO01COBRANCA       "_qs);
    header.replace(26, 12, u"123400678901"_qs);
    header.replace(76, 3, banco);
    header.replace(94, 6, u"100325"_qs);
    QString detalhe = QString(400, u'0');
    detalhe.replace(0, 17, u"10211222333000181"_qs);
    detalhe.replace(17, 20, u"0637000012345       "_qs);
    detalhe.replace(62, 8, u"00000001"_qs);
    detalhe.replace(82, 3, u"109"_qs);
    detalhe.replace(108, 2, ocorrencia);
    // Four motives of two digits; the two 00 at the end are filling and do not reach the title's
    // list.
    detalhe.replace(377, 8, u"03040000"_qs);
    QString trailer = QString(400, u' ');
    trailer[0] = u'9';
    return {header, detalhe, trailer};
}

TEST(SofisaItau, ReturnIsReadAsBank637AndTheNumberComesBack) {
    TVizeBoleto boleto;
    PrepararSofisaItau(boleto);
    // Emptied so that the code checked below can only have come from the file.
    boleto.Cedente().CodigoCedente.clear();
    QStringList linhas = RetornoSofisaItau(u"637"_qs, u"03"_qs);
    boleto.Banco().LerRetorno400(linhas);
    // Reading switches the bank number to 637 for the check of the header; 341 has to be back
    // afterwards, since the bar code is built with it.
    EXPECT_EQ(boleto.Banco().Numero(), 341);
    EXPECT_EQ(boleto.Cedente().CodigoCedente, u"0637000012345");
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{u"03"_qs, u"04"_qs}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando.value(0),
              u"AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO");

    // The trailing blank is deliberate: the message must show the name without it.
    boleto.NomeArqRetorno = u"itau.ret "_qs;
    // 341 is the boleto's own number, yet the file is refused, because returns are expected under
    // 637.
    linhas = RetornoSofisaItau(u"341"_qs, u"06"_qs);
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "a file of bank 341 read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"itau.ret não é um arquivo de retorno do BANCO SOFISA SA");
    }
    EXPECT_EQ(boleto.Banco().Numero(), 341);
    // A beneficiary check that fails half-way also gives 341 back.
    linhas = RetornoSofisaItau(u"637"_qs, u"06"_qs);
    // Index 3 holds the beneficiary's registration number. The header is still valid, so the
    // failure comes later, with the number already switched to 637.
    linhas[1].replace(3, 14, u"11444777000161"_qs);
    EXPECT_THROW(boleto.Banco().LerRetorno400(linhas), EVizeBoleto);
    EXPECT_EQ(boleto.Banco().Numero(), 341);
}

TEST(SofisaItau, OccurrencesAreDescribedByTheirOwnCodes) {
    TVizeBoleto boleto;
    PrepararSofisaItau(boleto);
    TVizeBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(5), toRetornoDadosAlterados);
    // Codes 5 and 22 share one type, so the original code can't be recovered from the type alone.
    EXPECT_EQ(b.CodOcorrenciaToTipo(22), toRetornoDadosAlterados);
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoEntradaConfirmadaNaCip),
              u"01-Confirma Entrada Título na CIP");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), u"09-Baixa Automática");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), u"43-Baixado por ter sido protestado");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTarifaDeRelacaoDasLiquidacoes),
              u"40-Tarifa de Entrada (debitada na Liquidação)");
    // The motive lookup is called on the concrete class, so this needs cobBancoSofisaItau to keep
    // giving a TVizeBancoSofisaItau.
    auto& sofisa = *dynamic_cast<TVizeBancoSofisaItau*>(b.BancoClass());
    EXPECT_EQ(sofisa.CodMotivoRejeicaoToDescricaoSofisa(toRetornoRegistroRecusado, u"AY"_qs),
              u"Título em Aberto e Vencido para acatar protestol");
    // An unknown motive of a refusal gives an empty text. For a settlement, as in the next check,
    // the code is repeated as received, lower case included, before a general text.
    EXPECT_EQ(sofisa.CodMotivoRejeicaoToDescricaoSofisa(toRetornoInstrucaoRejeitada, u"ZZ"_qs), QString());
    EXPECT_EQ(sofisa.CodMotivoRejeicaoToDescricaoSofisa(toRetornoLiquidado, u"ab"_qs),
              u"ab - Outros Motivos");
    // CS is a motive of the Santander arrangement only, refused or not.
    EXPECT_EQ(sofisa.CodMotivoRejeicaoToDescricaoSofisa(toRetornoComandoRecusado, u"CS"_qs), QString());
    EXPECT_EQ(sofisa.CodMotivoRejeicaoToDescricaoSofisa(toRetornoComandoRecusado, u"AY"_qs),
              u"Título em Aberto e Vencido para acatar protestol");
    EXPECT_EQ(sofisa.CodMotivoRejeicaoToDescricaoSofisa(toRetornoBaixaRejeitada, u"06"_qs),
              u"Solicitação de baixa para título não registrado no sistema");
}

} // namespace
} // namespace qelt::test::boleto
