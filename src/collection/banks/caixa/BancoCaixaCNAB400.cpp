// Caixa Econômica Federal CNAB 400: header, detail (type 1), message record (type 2) and
// the return reader on the engine's CNAB 400 loop.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixa/BancoCaixa.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The codes follow the kinds' order, 2 to 6; the kinds without a code of their own go as a
// fixed amount.
QString DescontoCaixa400(const TVizeTitulo& t) {
    // A title without a positive discount gets "0" whatever its TipoDesconto says, so a kind left
    // over from an earlier use can't announce a discount that has no amount.
    if (t.ValorDesconto <= 0) return u"0"_s;
    const TVizeTipoDesconto d = t.TipoDesconto;
    // The enumerator's own number is the code written, so this range test and QString::number both
    // depend on the numeric values of the enumeration. Reordering or inserting kinds there would
    // change what goes into column 84.
    return d >= tdPercentualAteDataInformada && d <= tdPercentualSobreValorNominalDiaUtil ? QString::number(d)
                                                                                          : u"1"_s;
}

} // namespace

void TVizeCaixaEconomica::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(RegistroDaPasta(u"Header400"), Fontes(nullptr, NumeroRemessa));
    // The version is written only for seven-digit beneficiary codes. Otherwise an empty text goes
    // to its three columns, 101 to 103.
    registro.Campo(u"cedente.codigo", FormatarCodigoBeneficiario(c))
        .Campo(u"arquivo.versao", CodigoSeteDigitos() ? u"007"_s : QString());
    ARemessa.append(registro.TextoMaiusculo());
}

// Adds one title to the remittance as a type 1 record, followed by a type 2 record when the title
// has messages. It also changes the title: Instrucao1 and Instrucao2 are overwritten with the
// values sent.
void TVizeCaixaEconomica::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // The carteira is checked before the title is touched: nothing is written for it.
    const QString modalidade = DefineModalidade(ATitulo);
    // Modalidade 11 goes out with fifteen zeros as its number. For the others the first two
    // characters of the full number are dropped, because columns 57 to 58 already carry the
    // modalidade and only 59 to 73 remain for the number.
    const QString nossoNumero =
        modalidade == u"11" ? QString(15, u'0') : MontarNossoNumeroCompleto(ATitulo).mid(2);

    const QDate vencimento = t.Vencimento();
    // A protest counts only when its date is strictly after the due date. A date on or before it
    // gives instruction 02, and the term then depends on DataBaixa or stays 99.
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    t.Instrucao1 = protesto ? u"01"_s : u"02"_s;
    t.Instrucao2 = u"00"_s;

    const QString codigoCedente = FormatarCodigoBeneficiario(c);
    const QString agencia4 = OnlyNumber(c.Agencia()).right(4);
    // Stays a null date when no interest is charged. The fine date below falls back to this same
    // value when the title has a fine but no date for it.
    const QDate dataJuros = t.ValorMoraJuros > 0 ? t.DataMoraJuros : QDate();
    QString prazo = u"99"_s;
    // Days counted from the due date: due on the 10th and protested on the 15th gives "05".
    // Protest takes precedence over DataBaixa.
    if (protesto)
        prazo = CampoZ(vencimento.daysTo(t.DataProtesto()), 2);
    else if (t.DataBaixa.isValid() && t.DataBaixa > vencimento)
        prazo = CampoZ(vencimento.daysTo(t.DataBaixa), 2);

    const QString movimento =
        TextosDados::CodigoDoTipo(u"caixa", u"kComandosCaixa400", t.OcorrenciaOriginal.Tipo, u"01");
    TRegistroCNAB detalhe = Detalhe400(t, aRemessa);
    // Both forms fill the ten columns 18 to 27: "000" with a seven-digit code, or the four-digit
    // agency with a six-digit one.
    detalhe
        .Campo(u"cedente.identificacao", (CodigoSeteDigitos() ? u"000"_s : agencia4) + codigoCedente)
        // The bank's settings leave only the two documented kinds; the others are written as the
        // beneficiary issuing the slip.
        .Campo(u"titulo.emissao_distribuicao", c.ResponEmissao == tbBancoEmite ? u"11"_s : u"20"_s)
        .Campo(u"titulo.modalidade", modalidade)
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Data(u"juros.data", dataJuros)
        .Campo(u"desconto.codigo", DescontoCaixa400(t))
        .Campo(u"movimento", movimento)
        // Compared exactly: "dm" is not a species of this layout.
        .Campo(u"titulo.especie", CodigoDaTabela(u"kEspeciesCaixa400", t.EspecieDoc, u"00"))
        .Campo(u"instrucao.1", t.Instrucao1)
        .Campo(u"instrucao.2", t.Instrucao2)
        .Data(u"multa.data", t.PercentualMulta <= 0  ? QDate()
                             : t.DataMulta.isValid() ? t.DataMulta
                                                     : dataJuros)
        .Campo(u"instrucao.3", t.Instrucao3.trimmed())
        .Campo(u"protesto.dias", prazo);

    QString texto = detalhe.Texto();
    if (!t.Mensagem.isEmpty()) {
        // The message repeats the modalidade, number and movement of its detail, so both records
        // identify the same title. Its sequence is size plus 2 because the detail isn't in the
        // list yet: with only the header there, the detail is record 2 and the message record 3.
        TRegistroCNAB mensagem(RegistroDaPasta(u"Mensagem400"), Fontes(ATitulo));
        mensagem.Campo(u"agencia.curta", agencia4)
            .Campo(u"cedente.codigo", codigoCedente)
            .Campo(u"titulo.modalidade", modalidade)
            .Campo(u"titulo.nosso_numero", nossoNumero)
            .Campo(u"movimento", movimento)
            .Campo(u"registro.sequencia", aRemessa.size() + 2);
        // The layout has room for six messages. Missing ones go out empty and a seventh or later
        // one is ignored.
        for (int i = 0; i < 6; ++i)
            mensagem.Campo(u"mensagem."_s + QString::number(i + 1), t.Mensagem.value(i));
        texto += u"\r\n"_s + mensagem.Texto();
    }
    // Splitting puts each record in its own list entry, which the size-based sequence numbers of
    // the following titles rely on.
    aRemessa.append(texto.toUpper().split(u"\r\n"_s));
}

void TVizeCaixaEconomica::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const auto campo = [&](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader400", chave).toString();
    };
    const QString agencia = campo(u"agencia");
    const QString codigo = campo(u"cedente.codigo").trimmed();
    boleto.NumeroArquivo = StrToIntDef(campo(u"arquivo.numero"), 0);
    // A date of all zeros means none was given, and DataArquivo keeps its previous value.
    if (campo(u"arquivo.data") != u"000000") boleto.DataArquivo = DataDDMMYY(campo(u"arquivo.data"));
    // Runs before the beneficiary is overwritten below, so the check still sees the data that was
    // configured and not the data from the file.
    ValidarDadosRetorno(agencia, codigo, QString(), true);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = campo(u"cedente.nome").trimmed();
        cedente.SetAgencia(agencia);
        cedente.CodigoCedente = codigo;
    }
}

// Besides returning the number, it sets the title's carteira from the modalidade on the line, or
// clears it when that is zero or not a number. The result is a view, so the text behind it must
// outlive its use.
QStringView TVizeCaixaEconomica::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                       const TLeitura400&) {
    const int modalidade = StrToIntDef(Ler(ALinha, u"Retorno400", u"titulo.modalidade"), 0);
    ATitulo->SetCarteira(modalidade != 0 ? ModalidadeToCarteira(modalidade) : QString());
    return Ler(ALinha, u"Retorno400", u"titulo.nosso_numero");
}

void TVizeCaixaEconomica::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400&) {
    // The occurrence type must already be set on the title when this is called. The motive is read
    // for rejections only.
    if (ATitulo->OcorrenciaOriginal.Tipo != toRetornoRegistroRecusado) return;
    const int motivo = StrToIntDef(Ler(ALinha, u"Retorno400", u"motivo"), 0);
    if (motivo == 0) return;
    // The motive is stored without leading zeros, so "07" on the line becomes "7".
    AdicionarMotivo(*ATitulo, QString::number(motivo),
                    CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, motivo));
}

} // namespace qelt::collection
