// CrediSIS CNAB 400: header, detail (type 1 for a convênio of up to 6 characters, type 7
// for a longer one) and fine record (the trailer is the base's), and both return variants on
// the engine's reader.
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/comum/Comum.h"
#include "collection/banks/credisis/BancoCredisis.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// The two variants put the convênio in different places: the long one writes 000000 in the usual
// field and the seven digits in a field of its own, the short one fills the usual field and leaves
// the other empty. The return reading takes the long convênio from that same field name.
void TVizeBancoCredisis::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    const QString convenio = c.Convenio.trimmed();
    const bool longo = ConvenioLongo();
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderCredisis"), Fontes(nullptr, NumeroRemessa));
    registro.Campo(u"cedente.convenio", longo ? u"000000"_s : convenio)
        .Campo(u"cedente.convenio_longo", longo ? CampoN(convenio, 7) : QString());
    ARemessa.append(registro.TextoMaiusculo());
}

// Appends two records for each title, the detail and then the fine, the second even when the title
// has no fine. It also changes the title when there is no protest, see the instructions below.
void TVizeBancoCredisis::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const bool longo = ConvenioLongo();

    const int carteira = InteiroEstrito(t.Carteira());
    // The bank numbers the titles of these portfolios.
    const bool doBanco =
        carteira == 11 || carteira == 31 || carteira == 51 ||
        ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != tbCliEmite);
    // For a title numbered by the bank, 20 zeros and a blank digit are sent in place of the
    // title's own number. Portfolios 11, 31 and 51 are always so; 12, 15 and 17 only when the
    // beneficiary does not issue the slip.
    const QString nossoNumero = doBanco ? QString(20, u'0') : MontarNossoNumeroConvenio(ATitulo);
    const QString digito = doBanco ? u" "_s : CalcularDigitoVerificador(ATitulo);
    const QString caracteristica = Comum::TipoCobranca(carteira, c.CaracTitulo);

    // Protest: 3 to 5 days take their own instruction, longer terms instruction 06 with
    // the days; without a protest date the title gets instruction 07 (no protest).
    QString instrucao, diasProtesto = u"  "_s;
    const QString i1 = t.Instrucao1.trimmed();
    const QString i2 = DoisDigitos(t.Instrucao2.trimmed());
    const QDate vencimento = t.Vencimento();
    // The date must be strictly after the due date, so the term is at least 1 day. A protest date
    // on or before the due date is treated like none.
    if (t.DataProtesto().isValid() && t.DataProtesto() > vencimento) {
        const qint64 dias = vencimento.daysTo(t.DataProtesto());
        // Four days give instruction 04 and blank days; ten days give 06 with "10". Terms of 1 or
        // 2 days also take 06, with "01" or "02".
        const QString codigo = dias >= 3 && dias <= 5 ? CampoZ(dias, 2) : u"06"_s;
        if (dias < 3 || dias > 5) diasProtesto = CampoZ(dias, 2);
        // A first instruction already on the title that differs from the protest code is kept in
        // its place, and the protest code is then not sent. The second instruction follows in both
        // cases.
        instrucao = (i1.isEmpty() || i1 == codigo) ? codigo + i2 : DoisDigitos(i1) + i2;
    } else {
        // The 07 is stored in the title as well, replacing whatever first instruction it had, so a
        // later reader of the title sees the new value.
        t.Instrucao1 = u"07"_s;
        instrucao = u"07"_s + i2;
    }
    const QString dataDesconto = Comum::DataDescontoOuSetes(t);
    const TVizeSacado& s = t.Sacado;

    TRegistroCNAB registro(RegistroDaPasta(longo ? u"DetalheLongoCredisis" : u"DetalheCurtoCredisis"),
                           Fontes(ATitulo));
    // The sequence is the number of lines already in the file plus one, so each record must be
    // appended as a single entry before the next is numbered. With only the header present, the
    // first detail gets 2 and its fine record 3.
    registro.Campo(u"conta", c.Conta().right(8))
        .Campo(u"cedente.convenio", c.Convenio.trimmed())
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"cedente.modalidade", c.Modalidade.trimmed())
        .Campo(u"titulo.caracteristica", caracteristica)
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.especie",
               OcorrenciasBradesco::Especie(u"credisis", u"Especies400", t.EspecieDoc, t.EspecieDoc))
        .Campo(u"instrucao", instrucao)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", dataDesconto)
        .Campo(u"sacado.tipo_inscricao", Comum::CodigoPessoa(s.Pessoa, u"00"))
        .Campo(u"sacado.endereco",
               s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed() + u", "_s + s.Complemento.trimmed())
        .Campo(u"sacado.bairro", s.Bairro.trimmed())
        .Campo(u"sacado.cidade", s.Cidade.trimmed())
        .Campo(u"mensagem", t.Mensagem.value(0))
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    // Only the short detail receives the check digit; the long one carries the number prefixed by
    // its convênio without it.
    if (!longo) registro.Campo(u"titulo.nosso_numero.dv", digito);
    aRemessa.append(registro.TextoMaiusculo());

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB registroMulta(RegistroDaPasta(u"MultaCredisis"), Fontes(ATitulo));
    // Code 2 announces a percentage fine. Without a fine the record still goes out with code 9 and
    // no date, which keeps two records for each title.
    registroMulta.Campo(u"multa.codigo", multa ? u"2"_s : u"9"_s)
        .Data(u"multa.data", multa ? t.DataMoraJuros : QDate())
        .Valor(u"multa.valor", t.PercentualMulta)
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    aRemessa.append(registroMulta.TextoMaiusculo());
}

// A file read to its end leaves titles with 10-digit nosso números; a failed reading
// leaves the width as it was.
void TVizeBancoCredisis::LerRetorno400(QStringList& ARetorno) {
    const bool longo = ConvenioLongo();
    // The prefix "Curto" matches PrefixoForma400, so reading and writing use the same family of
    // record descriptions.
    TLeitura400 l = LeituraDaTabela400(longo ? u"" : u"Curto");
    // The variant number travels with the reading settings; LerDetalheRetorno400 tests it for 7,
    // so the two places must change together.
    l.variante = longo ? 7 : 6;
    if (longo) l.convenio = Posicao(u"RetornoHeader400", u"cedente.convenio_longo");
    l.tiposDetalhe = longo ? u"71"_s : u"1"_s;
    // The long form takes a 20-character nosso número and the short one 11, the width
    // MontarNossoNumeroConvenio fills for a convênio of up to six characters.
    l.tamanhoNossoNumero = longo ? 20 : 11;
    LerRetorno400Com(ARetorno, l);
    fpTamanhoMaximoNossoNum = 10;
}

void TVizeBancoCredisis::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    // Taken from the reading settings and not from the convênio again, so that every line is read
    // in the variant chosen at the start.
    const bool longo = leitura.variante == 7;
    const QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    // A code that is not a number becomes 0, which lies outside both ranges below, so the line
    // gets neither a motive nor a settlement code.
    const int codigo = StrToIntDef(ocorrencia, 0);
    // Only occurrences 2 to 10 are read for a motive. The field's place depends on the variant,
    // while the occurrence is read through the same description for both.
    if (codigo >= 2 && codigo <= 10) {
        const QString motivo = Ler(ALinha, longo ? u"Retorno400" : u"CurtoRetorno400", u"motivo").toString();
        // In the long variant a motive that is not a number counts as 0, and its text is still
        // passed on beside the number.
        const int numero = longo ? StrToIntDef(motivo, 0) : InteiroEstrito(motivo);
        AdicionarMotivo(t, motivo, numero);
    }
    // This range overlaps the one above, so occurrences 5 to 8 get both a motive and a settlement
    // code, while 15 and 46 get only the latter.
    if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
        // The long variant keeps the text as read, "06", and the short one drops the leading zero,
        // "6". The description is looked up by the title's occurrence type, which must therefore
        // be set before this method is called.
        t.CodigoLiquidacao = longo ? ocorrencia : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
}

} // namespace qelt::collection
