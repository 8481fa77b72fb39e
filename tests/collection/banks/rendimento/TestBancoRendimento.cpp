// Banco Rendimento: the remittance against the reference built from the record tables, its
// nosso número, bar code, return and refusals.
#include "PreparoCodigoBarras.h"
#include "collection/banks/rendimento/BancoRendimento.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Puts the bank, the CNAB 400 layout, the harness beneficiary and its titles in place, with
// carteira 6 on the titles. The tests below start from this state and change just what they check.
void PrepararRendimento(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobBancoRendimento);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    PreencherTitulosPadrao(boleto, {}, [](TVizeTitulo& t, int) { t.SetCarteira(u"6"_qs); });
}

// Built during static initialization, before the tests run, so its constructor receives the bank
// and the preparation function without a test calling it.
const TRegistroPreparoCodigoBarras preparoRendimento(cobBancoRendimento, PrepararRendimento);

TEST(BancoRendimento, RemittanceMatchesTheReference) {
    TVizeBoleto boleto;
    PrepararRendimento(boleto);
    EXPECT_REMESSA_GOLDEN(boleto, 1, "collection/banks/rendimento/golden/rendimento400.rem");
}

TEST(BancoRendimento, FixedFineAndPayerKinds) {
    TVizeBoleto boleto;
    PrepararRendimento(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    t.SetValorDocumento(100);
    t.PercentualMulta = 2;
    t.MultaValorFixo = true;
    t.Sacado.Pessoa = pOutras;
    const QStringList linhas = GerarLinhasRemessaFixas(boleto);
    EXPECT_EQ(linhas[1].mid(89, 14), u"20000000020000");
    EXPECT_EQ(linhas[1].mid(1, 2), u"04");
    EXPECT_EQ(linhas[1].mid(218, 2), u"04");
    EXPECT_EQ(linhas[1].mid(326, 8), u"01430000"); // the payer's CEP as digits, "01430-000" stored
    // Setting the layout is not what fails: the refusal is expected when the lines are generated,
    // so just that call stands in the try.
    boleto.LayoutRemessa = c240;
    try {
        GerarLinhasRemessaFixas(boleto);
        FAIL() << "a CNAB 240 remittance";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Não permitido para o layout deste banco.");
    }
}

TEST(BancoRendimento, NossoNumeroAndBarCode) {
    TVizeBoleto boleto;
    PrepararRendimento(boleto);
    TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // "06" + "00000000001" with weights 2 to 7 from the right: 1 x 2 + 6 x 7 = 44, remainder 0, digit 0.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(&t), u"0");
    // Carteira 6 is filled to two digits and the number to eleven, the same key the check digit is
    // counted over.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"06/00000000001-0");
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    // The last 25 digits read 1234 06 00000000001 0067890 0: agency, carteira, number, account and
    // a closing zero.
    EXPECT_EQ(codigo.mid(19), u"1234060000000000100678900");
}

TEST(BancoRendimento, ReturnMotivesAndCompanyCode) {
    TVizeBoleto boleto;
    PrepararRendimento(boleto);
    // Header, one detail and a trailer marked 9, each 400 characters wide. The replacements below
    // keep that width because they put in as many characters as they take out.
    QStringList linhas{QString(400, u' '), QString(400, u' '), u"9"_qs + QString(399, u' ')};
    linhas[0].replace(0, 9, u"02RETORNO"_qs);
    // The beneficiary's code 123456 filled with zeros to fourteen digits; the reader compares this
    // field with the code on the boleto.
    linhas[0].replace(26, 14, u"00000000123456"_qs);
    linhas[0].replace(76, 3, u"633"_qs);
    QString& d = linhas[1];
    d.replace(0, 3, u"102"_qs);
    d.replace(3, 14, u"11222333000181"_qs);
    d.replace(62, 9, u"000000047"_qs);
    // One write fills two fields: 1 at position 108, which comes back as carteira 01, and
    // occurrence 03 at 109 to 110.
    d.replace(107, 3, u"103"_qs);
    d.replace(146, 6, u"001225"_qs); // begins 00: the due date is left alone
    d.replace(377, 8, u"00000003"_qs);
    boleto.Banco().LerRetorno400(linhas);
    // The harness titles are gone: a successful read replaces the list. ASSERT stops here on a
    // wrong count, since the next line indexes the list.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    const TVizeTitulo& t = *boleto.ListadeBoletos()[0];
    // The eight motive characters stay together as one entry, while the description is looked up
    // from the final 03.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{u"00000003"_qs});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QStringList{u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado"_qs});
    EXPECT_FALSE(t.Vencimento().isValid());
    EXPECT_EQ(t.Carteira(), u"01");
    EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1),
              u"001 - Outros Motivos");

    // The due date is declared numeric: a letter or a blank in it refuses the file, not "no date".
    for (const QString& vencimento : {u"1A1225"_qs, u"1 1225"_qs}) {
        TVizeBoleto outro;
        PrepararRendimento(outro);
        outro.NomeArqRetorno = u"r.ret"_qs;
        QStringList errado = linhas;
        // Works on a copy, so that the good lines can be read again further down. Index 1 is the
        // "linha 2" of the message, which counts from 1.
        errado[1].replace(146, 6, vencimento);
        try {
            outro.Banco().LerRetorno400(errado);
            ADD_FAILURE() << "due date " << vencimento.toStdString() << " read";
        } catch (const qelt::Exception& e) {
            EXPECT_TRUE(e.Message().contains(u"linha 2") && e.Message().contains(u"vencimento"))
                << e.Message().toStdString();
        }
    }

    // The file is unchanged; now the boleto's own code no longer agrees with the header.
    boleto.Cedente().CodigoCedente = u"999"_qs;
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "another company's file read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Código da Empresa do arquivo inválido.");
    }
    // The title of the first read is still there, so the company check has to come before the list
    // is emptied.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);

    // The code 999 is still set, so both header checks would refuse this file. Expecting the bank
    // message fixes the order: bank first, company second.
    linhas[0].replace(76, 3, u"341"_qs);
    boleto.NomeArqRetorno = u"x.ret"_qs;
    try {
        boleto.Banco().LerRetorno400(linhas);
        FAIL() << "another bank's file read";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"x.ret não é um arquivo de retorno do RENDIMENTO");
    }
}

} // namespace
} // namespace qelt::test::boleto
