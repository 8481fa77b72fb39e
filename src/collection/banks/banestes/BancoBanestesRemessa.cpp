// Banestes remittances: CNAB 240 (segments P, Q, R and S with the lot counts by kind of
// collection) and CNAB 400.
#include "collection/banks/DetalheASBACE400.h"
#include "collection/banks/banestes/BancoBanestes.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Account of the CNAB 400 records: characters 2 to 12 of the account and its digit.
QString ContaBanestes400(const TVizeCedente& c) {
    // The cut happens before OnlyNumber, so a separator inside the account takes one of the eleven
    // places. Header and detail lines both use this function and so carry the same account.
    return OnlyNumber(c.Conta().trimmed().mid(1, 11) + c.ContaDigito.trimmed());
}

QDate DataDescontoBanestes(TVizeTipoDesconto tipo, const QDate& data) {
    // A null date replaces whatever the title holds, so a leftover discount date is not sent when
    // no discount is granted or when it is cancelled.
    return (tipo == tdNaoConcederDesconto || tipo == tdCancelamentoDesconto) ? QDate() : data;
}

} // namespace

// Writes one title as segments P, Q, R and S. The call also advances the lot's record counter and
// its totals by kind of collection, so it must run once per title and in the order of the file.
QString TVizeBancoBanestes::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const auto& avalista = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();

    const QString carteira = t.Carteira().trimmed();
    const int numeroCarteira = StrToIntDef(carteira, -1);
    // The kinds 01 and 13 are matched as text, while 3 is matched as a number, so "3" and "03"
    // both count as tcCaucionada.
    ContarCobranca240(carteira == u"01"                            ? tcDescontada
                      : (carteira == u"13" || numeroCarteira == 3) ? tcCaucionada
                                                                   : tcSimples,
                      t.ValorDocumento());
    // Wallets 1 and 11 are sent as 1 and wallet 13 as 3. Any other text passes through and is cut
    // to its first character when segment P is filled.
    const QString codigoCarteira = (numeroCarteira == 1 || numeroCarteira == 11) ? u"1"_s
                                   : numeroCarteira == 13                        ? u"3"_s
                                                                                 : carteira;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString emissao =
        c.ResponEmissao == tbCliEmite ? u"2"_s : (c.ResponEmissao == tbBancoEmite ? u"1"_s : u"4"_s);
    const auto negativacao = t.CodigoNegativacao;
    const QString protesto = negativacao == cnProtestarCorrido ? u"1"_s
                             : negativacao == cnProtestarUteis ? u"2"_s
                             : negativacao == cnNaoProtestar   ? u"3"_s
                             : negativacao == cnCancelamento   ? u"9"_s
                                                               : u"0"_s;
    // Only a date strictly after the due date asks for the write-off. Due on 10 March with
    // DataBaixa on 25 March gives code 1 and 15 days; the same day, an earlier one or no date
    // gives code 2 and 0 days.
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    // One character is kept because segment P compares the code with "3", the case in which the
    // interest date is withheld.
    const QString codigoMora = t.CodigoMora().left(1);

    // Each segment of the title: its place in the lot and the title's command.
    auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        // The counter is raised before it is written, so a lot counter at 0 gives this title
        // records 1 to 4. The segments must be created in the order in which they are returned
        // below, or the sequence would run out of step with the lines.
        r.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"movimento", comando);
        return r;
    };
    TRegistroCNAB p = segmento(u"SegmentoPBanestes");
    p.Campo(u"titulo.nosso_numero", t.NossoNumero() + CalcularDigitoVerificador(ATitulo))
        .Campo(u"titulo.carteira", codigoCarteira.left(1))
        .Campo(u"boleto.emissao", emissao)
        .Campo(u"boleto.distribuicao", IdentificacaoEmissaoBoleto(ATitulo))
        .Campo(u"titulo.especie", EspecieToCodigo240(t.EspecieDoc))
        .Campo(u"juros.codigo", codigoMora)
        .Data(u"juros.data", codigoMora == u"3" ? QDate() : t.DataMoraJuros)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.codigo", TipoDescontoToString(t.TipoDesconto))
        .Data(u"desconto.data", DataDescontoBanestes(t.TipoDesconto, t.DataDesconto))
        .Campo(u"protesto.codigo", protesto)
        .Campo(u"protesto.dias", qint64(t.DiasDeProtesto()))
        .Campo(u"baixa.codigo", baixa ? u"1"_s : u"2"_s)
        .Campo(u"baixa.dias", baixa ? vencimento.daysTo(t.DataBaixa) : qint64(0));

    // No guarantor (neither name nor document) is written as kind 0.
    QString tipoAvalista = u"0"_s;
    // The document is tested by its digits, so one holding nothing but punctuation counts as
    // absent. A guarantor who is neither pFisica nor pJuridica is also written as kind 0.
    if (!avalista.NomeAvalista.trimmed().isEmpty() || !OnlyNumber(avalista.CNPJCPF).isEmpty())
        tipoAvalista = avalista.Pessoa == pFisica ? u"1"_s : avalista.Pessoa == pJuridica ? u"2"_s : u"0"_s;
    TRegistroCNAB q = segmento(u"SegmentoQBanestes");
    q.Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"avalista.tipo_inscricao", tipoAvalista);

    TRegistroCNAB r = segmento(u"SegmentoRBanestes");
    // The second discount follows the same date rule as the first. Any fine code other than
    // cmValorFixo is sent as 2, and PercentualMulta fills the value in both cases.
    r.Campo(u"desconto2.codigo", TipoDescontoToString(t.TipoDesconto2))
        .Data(u"desconto2.data", DataDescontoBanestes(t.TipoDesconto2, t.DataDesconto2))
        .Valor(u"desconto2.valor", t.ValorDesconto2)
        .Campo(u"multa.codigo", t.CodigoMulta == cmValorFixo ? u"1"_s : u"2"_s)
        .Data(u"multa.data", t.DataMulta)
        .Valor(u"multa.valor", t.PercentualMulta)
        .Campo(u"mensagem.3", t.Mensagem.value(0))
        .Campo(u"mensagem.4", t.Mensagem.value(1));

    TRegistroCNAB sm = segmento(u"SegmentoSBanestes");
    // Messages 0 to 4 fill fields mensagem.5 to mensagem.9, so the first two, already in segment
    // R, appear here again. value() gives an empty string past the end of the list, so fewer than
    // five messages are fine.
    for (int i = 0; i < 5; ++i)
        sm.Campo(QStringLiteral("mensagem.%1").arg(i + 5), t.Mensagem.value(i));
    return Linhas({p.Texto(), q.Texto(), r.Texto(), sm.Texto()});
}

void TVizeBancoBanestes::GerarRegistroHeader400(int, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderBanestes400"), Fontes());
    // The account set here overrides the plain one, so that the header agrees with the detail
    // lines.
    registro.Campo(u"conta", ContaBanestes400(Cedente()));
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBanestes::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // These shared values settle whether the client issues the boleto, which below decides both
    // the collecting agency and the species: 00501 with 01, or 00000 with 21. The title's own
    // EspecieDoc is not consulted in this method.
    const TCamposDetalheASBACE400 campos = CamposDetalheASBACE400(t, c);

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheBanestes400"), Fontes(ATitulo));
    // The wallet goes through a number to lose its leading zeros before the cut: "011" becomes 11
    // and then "1", and text that is no number becomes "0". The sequence is the count of lines
    // already in the list plus one, so with only the header there the first title is record 2; the
    // line must be appended right after it is built.
    registro.Campo(u"conta", ContaBanestes400(c))
        .Campo(u"titulo.nosso_numero", t.NossoNumero().left(8) + CalcularDigitoVerificador(ATitulo))
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"1"_s : u"0"_s)
        .Valor(u"multa.valor", t.PercentualMulta)
        .Campo(u"avalista.tipo_inscricao", campos.tipoAvalista)
        .Campo(u"titulo.carteira", QString::number(StrToIntDef(t.Carteira().trimmed(), 0)).left(1))
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"cobradora.agencia", campos.emiteCliente ? u"00501"_s : u"00000"_s)
        .Campo(u"titulo.especie", campos.emiteCliente ? u"01"_s : u"21"_s)
        .Campo(u"instrucoes", campos.instrucoes)
        .Campo(u"juros.codigo", t.CodigoMoraJuros == cjValorDia ? u"0"_s : u"1"_s)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", campos.dataDesconto)
        .Campo(u"sacado.tipo_inscricao", campos.tipoSacado)
        .Campo(u"sacado.endereco", Juntos(t.Sacado.Logradouro, t.Sacado.Numero))
        .Campo(u"mensagem", t.Mensagem.value(0))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

} // namespace qelt::collection
