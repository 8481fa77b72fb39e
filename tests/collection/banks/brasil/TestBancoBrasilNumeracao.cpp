// Banco do Brasil and Pense Bank numbering, check digit, bar code and printed fields.
#include "brasil/TitulosBancoBrasil.h"
#include "collection/BancoFactory.h"
#include "collection/banks/brasil/BancoBrasil.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// The cast to a reference throws std::bad_cast when the bank's class is another one, so a wrong
// type stops the test at once. The result refers to an object reached through boleto and must not
// be kept longer than it.
TVizeBancoBrasil& LayoutDe(TVizeBoleto& boleto) {
    return dynamic_cast<TVizeBancoBrasil&>(*boleto.Banco().BancoClass());
}

TEST(BancoBrasilNumeracao, TheFactoryCreatesTheLayoutForItsBankTypes) {
    for (TVizeTipoCobranca tipo : {cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS}) {
        TVizeBoleto boleto;
        boleto.Banco().SetTipoCobranca(tipo);
        // The pointer form of the cast is used here because it yields null instead of throwing.
        // ASSERT_NE can then name the bank type that got the wrong class.
        auto* layout = dynamic_cast<TVizeBancoBrasil*>(boleto.Banco().BancoClass());
        ASSERT_NE(layout, nullptr) << TVizeBancoFactory::NomeTipoCobranca(tipo).toStdString();
        EXPECT_EQ(boleto.Banco().Numero(), 1);
        EXPECT_EQ(boleto.Banco().Digito(), 9);
        EXPECT_EQ(boleto.Banco().Nome(), u"Banco do Brasil");
        EXPECT_EQ(boleto.Banco().TamanhoConta(), 12);
        EXPECT_EQ(boleto.Banco().CodigosMoraAceitos(), u"123");
    }
    TVizeBoleto pense;
    pense.Banco().SetTipoCobranca(cobPenseBankAPI);
    EXPECT_NE(dynamic_cast<TVizeBancoPenseBank*>(pense.Banco().BancoClass()), nullptr);
    EXPECT_EQ(pense.Banco().Nome(), u"Pense Bank");
    EXPECT_EQ(pense.Banco().Numero(), 1);
}

// The bank's published example: agreement 1207113, wallet 18, due 2008-05-02, 40.00.
TEST(BancoBrasilNumeracao, PublishedBarCodeAndTypeableLine) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400, QStringLiteral("1207113"));
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("18"), QStringLiteral("9000206"));
    t.SetVencimento(QDate(2008, 5, 2));
    t.SetValorDocumento(40.00);
    const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
    // Read in parts: 001 and 9, check digit 5, factor 3860, value 0000004000, six zeros, agreement
    // 1207113, number 0009000206 and wallet 18. The seven digits given are padded to ten, because
    // agreement and number have to fill 17 places.
    EXPECT_EQ(codigo, u"00195386000000040000000001207113000900020618");
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, &t),
              u"00190.00009 01207.113000 09000.206186 5 38600000004000");
}

struct TCasoNossoNumero {
    const char* convenio;
    const char* carteira;
    const char* nossoNumero;
    // What the title returns after the number is set. completo puts the convênio in front where
    // the class asks for it, and impresso adds the check digit where there is one.
    const char* armazenado;
    const char* completo;
    const char* impresso;
};

TEST(BancoBrasilNumeracao, NossoNumeroByConvenioClass) {
    // The convênio's length decides the split: 4 digits leave 7 for the number, 5 (padded to 6) or
    // 6 leave 5, and 7 leave 10. Only the 11-digit forms print a check digit. For 48210000007,
    // weights 9 down to 2 from the right give 175, remainder 10, printed X; for 48210000005 they
    // give 157, remainder 3. In the last row a 17-digit number keeps its final ten digits,
    // 8901234567, behind the convênio.
    const TCasoNossoNumero casos[] = {
        {"4821", "18", "5", "0000005", "48210000005", "48210000005-3"},
        {"4821", "18", "7", "0000007", "48210000007", "48210000007-X"},
        {"48219", "18", "7", "00007", "04821900007", "04821900007-1"},
        {"482193", "18", "12345678901234567", "12345678901234567", "12345678901234567", "12345678901234567"},
        {"482193", "17", "123", "00123", "48219300123", "48219300123-3"},
        {"482193", "11", "123", "00000000123", "48219300123", "48219300123-3"},
        {"482193", "11", "48219300123", "48219300123", "48219300123", "48219300123-3"},
        // Stored with 11 digits, the number then counts as the 17-digit form.
        {"482193", "16", "123", "00000000123", "00000000000000123", "00000000000000123"},
        {"4821935", "17", "1", "0000000001", "48219350000000001", "48219350000000001"},
        {"4821935", "17", "12345678901234567", "12345678901234567", "48219358901234567", "48219358901234567"},
    };
    for (const TCasoNossoNumero& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.convenio, c.carteira, c.nossoNumero).toStdString());
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobBancoDoBrasil, c400, QString::fromLatin1(c.convenio));
        // The stored width depends on convênio and carteira, so PrepararBoleto sets the first
        // before this call and the carteira goes in together with the number.
        TVizeTitulo& t =
            NovoTitulo(boleto, QString::fromLatin1(c.carteira), QString::fromLatin1(c.nossoNumero));
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(c.armazenado));
        EXPECT_EQ(LayoutDe(boleto).MontarNossoNumeroCompleto(&t), QString::fromLatin1(c.completo));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), QString::fromLatin1(c.impresso));
    }
}

TEST(BancoBrasilNumeracao, MaximumLengthNeedsConvenioAndCarteira) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400, QString());
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("17"));
    try {
        t.SetNossoNumero(QStringLiteral("1"));
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "no convênio accepted";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Banco do Brasil requer que o Convênio do Cedente seja informado.");
    }
    boleto.Cedente().Convenio = QStringLiteral("4821");
    // A second title, without a carteira, reaches the second requirement now that the convênio is
    // filled. t already has a carteira and would get past it.
    TVizeTitulo& semCarteira = *boleto.CriarTituloNaLista();
    try {
        semCarteira.SetNossoNumero(QStringLiteral("1"));
        FAIL() << "no carteira accepted";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Banco do Brasil requer que a carteira seja informada antes do Nosso Número.");
    }
    t.SetCarteira(QStringLiteral("18"));
    // The title was created while the convênio was still empty. The limit is worked out when the
    // number is set, so it now follows 4821 and eight digits are one too many.
    EXPECT_THROW(t.SetNossoNumero(QStringLiteral("12345678")), EVizeBoleto); // 7 digits at most
}

TEST(BancoBrasilNumeracao, FreeFieldByConvenioClass) {
    struct TCaso {
        const char* convenio;
        const char* carteira;
        const char* nossoNumero;
        const char* campoLivre;
    };
    // The literals are split by field and each row adds up to 25 digits: number 11, agency 4,
    // account 8 and carteira 2, or 6 + 17 + 2 for the long numbers. With a 6-digit convênio and a
    // 17-digit number the field ends in 21 in place of the carteira, as the rows for 18 and 16
    // show.
    const TCaso casos[] = {
        {"4821", "18", "5",
         "48210000005"
         "1234"
         "00067890"
         "18"},
        {"482193", "17", "123",
         "48219300123"
         "1234"
         "00067890"
         "17"},
        {"482193", "18", "12345678901234567",
         "482193"
         "12345678901234567"
         "21"},
        {"482193", "16", "123",
         "482193"
         "00000000000000123"
         "21"},
        {"4821935", "17", "1",
         "000000"
         "48219350000000001"
         "17"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.convenio);
        TVizeBoleto boleto;
        PrepararBoleto(boleto, cobBancoDoBrasil, c400, QString::fromLatin1(c.convenio));
        TVizeTitulo& t =
            NovoTitulo(boleto, QString::fromLatin1(c.carteira), QString::fromLatin1(c.nossoNumero));
        t.SetVencimento(QDate(2025, 4, 15));
        t.SetValorDocumento(150);
        const QString codigo = CodigoBarrasAnotado(boleto.Banco(), &t);
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.mid(19), QString::fromLatin1(c.campoLivre));
        // Leaves out index 4, the check digit, which is tested on its own below. 1052 is the
        // factor for 2025-04-15: the count restarted at 1000 on 2025-02-22, and this date is 52
        // days later.
        EXPECT_EQ(codigo.left(4) + codigo.mid(5, 14), u"0019"
                                                      "1052"
                                                      "0000015000");
        // The digit is computed from the other 43 digits, so it has to be cut out before they are
        // handed over.
        EXPECT_EQ(codigo.mid(4, 1), LayoutDe(boleto).DigitoGeralCodigoBarras(codigo.left(4) + codigo.mid(5)));
    }
}

TEST(BancoBrasilNumeracao, NoDueDateGivesFactorZero) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QStringLiteral("1"));
    t.SetValorDocumento(10);
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t).mid(5, 4), u"0000");
}

TEST(BancoBrasilNumeracao, BarCodeRefusesConveniosWithoutAFreeField) {
    TVizeBoleto boleto;
    // Eight digits fit none of the convênio classes above. The title is numbered outside the
    // EXPECT_THROW, so the refusal must come from the bar code itself.
    PrepararBoleto(boleto, cobBancoDoBrasil, c400, QStringLiteral("12345678"));
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QStringLiteral("1"));
    EXPECT_THROW(CodigoBarrasAnotado(boleto.Banco(), &t), qelt::Exception);

    TVizeBoleto api;
    // The API type refuses a 4-digit convênio, although the file type builds a bar code for the
    // same 4821.
    PrepararBoleto(api, cobBancoDoBrasilAPI, c400, QStringLiteral("4821"));
    TVizeTitulo& ta = NovoTitulo(api, QStringLiteral("17"), QStringLiteral("1"));
    EXPECT_THROW(CodigoBarrasAnotado(api.Banco(), &ta), qelt::Exception);
}

TEST(BancoBrasilNumeracao, ApiTypeUsesTheTwentyCharacterIdentifier) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasilAPI, c400, QStringLiteral("4821935"));
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QStringLiteral("1"));
    t.SetVencimento(QDate(2025, 4, 15));
    t.SetValorDocumento(150);
    EXPECT_EQ(t.NossoNumero(), u"0000000001");
    // Three zeros, the 7-digit convênio and the 10-digit number make 20 characters. The bar code
    // below drops those three zeros and uses the 17 digits that remain.
    EXPECT_EQ(LayoutDe(boleto).MontarNossoNumeroCompleto(&t), u"00048219350000000001");
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(&t), u"00048219350000000001");
    EXPECT_EQ(CodigoBarrasAnotado(boleto.Banco(), &t).mid(19), u"000000"
                                                               "48219350000000001"
                                                               "17");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234/67890");

    // Digits are not required for the API; they are for the file layouts.
    boleto.Cedente().AgenciaDigito.clear();
    boleto.Cedente().ContaDigito.clear();
    EXPECT_NO_THROW(boleto.ChecarDadosObrigatorios());
    TVizeBoleto arquivo;
    PrepararBoleto(arquivo, cobBancoDoBrasil, c400);
    arquivo.Cedente().AgenciaDigito.clear();
    EXPECT_THROW(arquivo.ChecarDadosObrigatorios(), EVizeBoleto);
}

TEST(BancoBrasilNumeracao, PrintedBeneficiaryAndCarteira) {
    TVizeBoleto boleto;
    PrepararBoleto(boleto, cobBancoDoBrasil, c400);
    TVizeTitulo& t = NovoTitulo(boleto, QStringLiteral("17"), QStringLiteral("1"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(&t), u"1234-5/67890-1");
    EXPECT_EQ(boleto.Banco().MontarCampoCarteira(&t), u"17");
    boleto.Cedente().Modalidade = QStringLiteral("019");
    // The modality is printed after a slash once it is filled; with none, the carteira stands
    // alone.
    EXPECT_EQ(boleto.Banco().MontarCampoCarteira(&t), u"17/019");
}

TEST(PenseBank, PrintedFieldsAndBarCode) {
    TVizeBoleto pense, bb;
    PrepararBoleto(pense, cobPenseBankAPI, c400, QStringLiteral("4821"));
    PrepararBoleto(bb, cobBancoDoBrasil, c400, QStringLiteral("4821"));
    // Both banks get the same title, so the bar codes can be compared directly. The modality is
    // set on both to show that Pense Bank prints the carteira without it.
    for (TVizeBoleto* b : {&pense, &bb}) {
        TVizeTitulo& t = NovoTitulo(*b, QStringLiteral("18"), QStringLiteral("5"));
        t.SetVencimento(QDate(2025, 4, 15));
        t.SetValorDocumento(150);
        b->Cedente().Modalidade = QStringLiteral("019");
    }
    // tp is used again after another title has joined the list. That works because the list's
    // elements are pointers: growing it does not move the titles themselves.
    TVizeTitulo& tp = *pense.ListadeBoletos()[0];
    TVizeTitulo& tb = *bb.ListadeBoletos()[0];
    // The 11-digit number of Banco do Brasil with three zeros in front. The digit 3 is the same as
    // for 48210000005.
    EXPECT_EQ(pense.Banco().MontarCampoNossoNumero(&tp), u"00048210000005-3");
    EXPECT_EQ(dynamic_cast<TVizeBancoPenseBank&>(*pense.Banco().BancoClass()).MontarNossoNumeroPenseBank(&tp),
              u"00048210000005");
    EXPECT_EQ(CodigoBarrasAnotado(pense.Banco(), &tp), CodigoBarrasAnotado(bb.Banco(), &tb));
    EXPECT_EQ(pense.Banco().MontarCampoCarteira(&tp), u"18");
    EXPECT_EQ(pense.Banco().MontarCampoCodigoCedente(&tp), u"1234/67890");

    // A 7-digit convênio prints without a digit.
    pense.Cedente().Convenio = QStringLiteral("4821935");
    TVizeTitulo& t7 = NovoTitulo(pense, QStringLiteral("17"), QStringLiteral("1"));
    EXPECT_EQ(pense.Banco().MontarCampoNossoNumero(&t7), u"00048219350000000001");

    // Mora code 0 is Pense Bank's own; digits stay required.
    EXPECT_NO_THROW(tp.SetCodigoMora(QStringLiteral("0")));
    EXPECT_THROW(tb.SetCodigoMora(QStringLiteral("0")), EVizeBoleto);
    pense.Cedente().ContaDigito.clear();
    EXPECT_THROW(pense.ChecarDadosObrigatorios(), EVizeBoleto);
}

TEST(PenseBank, ItsNameReachesFilesAndMessages) {
    TVizeBoleto pense;
    PrepararBoleto(pense, cobPenseBankAPI, c240);
    PreencherTitulosBB(pense);
    EXPECT_EQ(Copy(LinhasRemessa(pense)[0], 103, 30), CampoA(QStringLiteral("PENSE BANK"), 30));
    pense.LayoutRemessa = c400;
    EXPECT_EQ(Copy(LinhasRemessa(pense)[0], 80, 15), CampoA(QStringLiteral("PENSE BANK"), 15));
    // Cleared last, because the two remittances above are generated with the convênio in place.
    // The message must then name Pense Bank and not Banco do Brasil.
    pense.Cedente().Convenio.clear();
    try {
        pense.Banco().CalcularTamMaximoNossoNumero(QStringLiteral("17"));
        FAIL() << "no convênio accepted";
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), u"Pense Bank requer que o Convênio do Cedente seja informado.");
    }
}

TEST(PenseBank, AgencyPrintedWithoutSurroundingBlanks) {
    TVizeBoleto pense;
    PrepararBoleto(pense, cobPenseBankAPI, c400);
    // The letter shows that the agency is trimmed as text and not turned into a number, which
    // would lose the A. The account does lose its leading zeros: 000123 prints as 123.
    pense.Cedente().SetAgencia(QStringLiteral(" 12A4 "));
    pense.Cedente().SetConta(QStringLiteral("000123"));
    TVizeTitulo& t = NovoTitulo(pense, QStringLiteral("17"), QStringLiteral("1"));
    EXPECT_EQ(pense.Banco().MontarCampoCodigoCedente(&t), u"12A4/123");
}

} // namespace
} // namespace qelt::test::boleto
