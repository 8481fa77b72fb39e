/*
 * Sets up a boleto for Banco do Brasil, fills it with three fixed titles and turns it into
 * remittance lines. All the functions work on the TVizeBoleto the caller passes in, so the steps
 * build on each other: the bank, layout and beneficiary first, then the titles, then the lines.
 * The values are constants and the lines are written under a fixed clock, which lets a test
 * compare them with stored records. A value changed here therefore has to be changed in the script
 * that builds those records too.
 */
#pragma once
// The titles of the Banco do Brasil reference files (see gerar_referencias.py, which
// builds the expected records from the same values by hand).
#include "collection/HarnessCNAB.h"

namespace qelt::test::boleto {

// Bank first, then the harness beneficiary; the bank numbers need a convênio.
inline void PrepararBoleto(TVizeBoleto& boleto, TVizeTipoCobranca tipo, TVizeLayoutRemessa layout,
                           const QString& convenio = QStringLiteral("7654321")) {
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    // Comes after the standard beneficiary is filled in, so that the caller's convênio is the one
    // that stays.
    boleto.Cedente().Convenio = convenio;
}

// The title is created inside the boleto's list and stays there; the reference is for filling in
// the rest, and the caller must not delete it. Due date, amount and payer are left to the caller.
inline TVizeTitulo& NovoTitulo(TVizeBoleto& boleto, const QString& carteira, const QString& nossoNumero) {
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    // Fixed rather than today's date, since the expected records hold it; it lies before all three
    // due dates.
    t.DataDocumento = QDate(2025, 3, 10);
    t.DataProcessamento = QDateTime(QDate(2025, 3, 10), QTime(10, 0));
    return t;
}

// Fills in the payer only. CPF and CEP keep their punctuation and the names their accents, so
// fitting them to the record's fields is left to the code that writes it.
inline void SacadoPessoa(TVizeTitulo& t) {
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = QStringLiteral("José da Silva");
    t.Sacado.CNPJCPF = QStringLiteral("529.982.247-25");
    t.Sacado.Logradouro = QStringLiteral("Av. Brasil");
    t.Sacado.Numero = QStringLiteral("1500");
    t.Sacado.Bairro = QStringLiteral("Jardim América");
    t.Sacado.Cidade = QStringLiteral("São Paulo");
    t.Sacado.UF = QStringLiteral("SP");
    t.Sacado.CEP = QStringLiteral("01430-000");
}

// Three titles of carteira `carteira`, nosso números 1, 2 and 3:
//  1: person, 150.00 due 15/04/2025, sent by e-mail;
//  2: company, 2345.67 due 30/04/2025, interest, fine, discount, protest in 5 days;
//  3: person with a guarantor company and messages, 99.90 due 15/05/2025, species NP,
//     write-off on 14/06/2025.
inline void PreencherTitulosBB(TVizeBoleto& boleto, const QString& carteira = QStringLiteral("17")) {
    {
        // Each title has a block of its own, because a reference can't be bound anew to the next
        // one.
        TVizeTitulo& t = NovoTitulo(boleto, carteira, QStringLiteral("1"));
        t.NumeroDocumento = QStringLiteral("NF1001");
        t.SeuNumero = QStringLiteral("1001");
        t.SetVencimento(QDate(2025, 4, 15));
        t.SetValorDocumento(150.00);
        SacadoPessoa(t);
        t.Sacado.Email = QStringLiteral("jose@exemplo.com.br");
        // Goes with the address above; the other two titles have neither.
        t.CarteiraEnvio = tceBancoEmail;
    }
    {
        TVizeTitulo& t = NovoTitulo(boleto, carteira, QStringLiteral("2"));
        t.NumeroDocumento = QStringLiteral("NF1002");
        t.SeuNumero = QStringLiteral("1002");
        t.SetVencimento(QDate(2025, 4, 30));
        t.SetValorDocumento(2345.67);
        t.Aceite = atSim;
        t.Sacado.Pessoa = pJuridica;
        t.Sacado.NomeSacado = QStringLiteral("Metalúrgica Horizonte S.A.");
        t.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
        t.Sacado.Logradouro = QStringLiteral("Rodovia BR-116");
        t.Sacado.Numero = QStringLiteral("km 98");
        t.Sacado.Bairro = QStringLiteral("Distrito Industrial");
        t.Sacado.Cidade = QStringLiteral("Joinville");
        t.Sacado.UF = QStringLiteral("SC");
        t.Sacado.CEP = QStringLiteral("89219-500");
        t.ValorMoraJuros = 1.17;
        // The day after the due date of 30 April, for the interest and the fine alike.
        t.DataMoraJuros = QDate(2025, 5, 1);
        // A percentage, unlike the interest and the discount, which are amounts: 2 on 2345.67
        // makes 46.91.
        t.PercentualMulta = 2;
        t.DataMulta = QDate(2025, 5, 1);
        t.ValorDesconto = 23.45;
        t.DataDesconto = QDate(2025, 4, 20);
        // Makes 23.45 an amount off until 20 April, ten days before the due date: 2322.22 instead
        // of 2345.67.
        t.TipoDesconto = tdValorFixoAteDataInformada;
        t.CodigoNegativacao = cnProtestarCorrido;
        // Counted in running days, as the code above says: five from 30 April lead to 5 May.
        t.SetDiasDeProtesto(5);
    }
    {
        TVizeTitulo& t = NovoTitulo(boleto, carteira, QStringLiteral("3"));
        t.NumeroDocumento = QStringLiteral("NF1003");
        t.SeuNumero = QStringLiteral("1003");
        t.SetVencimento(QDate(2025, 5, 15));
        t.SetValorDocumento(99.90);
        t.EspecieDoc = QStringLiteral("NP");
        t.Sacado.Pessoa = pFisica;
        t.Sacado.NomeSacado = QStringLiteral("Maria Aparecida Gonçalves");
        t.Sacado.CNPJCPF = QStringLiteral("111.444.777-35");
        t.Sacado.Logradouro = QStringLiteral("Rua XV de Novembro");
        t.Sacado.Numero = QStringLiteral("45");
        t.Sacado.Complemento = QStringLiteral("apto 12");
        t.Sacado.Bairro = QStringLiteral("Centro");
        t.Sacado.Cidade = QStringLiteral("Curitiba");
        t.Sacado.UF = QStringLiteral("PR");
        t.Sacado.CEP = QStringLiteral("80020-310");
        // The guarantor has its own person type, here different from the payer's, so a writer that
        // mixed up the two would show it.
        t.Sacado.SacadoAvalista.Pessoa = pJuridica;
        t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Garantia Sul Ltda");
        t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.222.333/0001-81");
        t.Mensagem << QStringLiteral("Referente ao pedido 3344")
                   << QStringLiteral("Não receber após 30 dias");
        // Thirty days after the due date of 15 May, in step with the second message.
        t.DataBaixa = QDate(2025, 6, 14);
    }
}

// The lines of a remittance, written at the harness moment.
inline QStringList LinhasRemessa(TVizeBoleto& boleto, int numero = 1) {
    // Must be a named local: it has to live until GerarLinhasRemessa has returned, and an unnamed
    // temporary would be gone before the call.
    TRelogioFixo relogio;
    return boleto.GerarLinhasRemessa(numero);
}

} // namespace qelt::test::boleto
