// Sisprime: numbering, bar code, CNAB 400 records and return.
#include "collection/banks/sisprime/BancoSisprime.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Both bank identifiers are registered to this one class, so a change to its records or rules
// affects both.
QELT_REGISTRAR_BANCO(TVizeBancoSisprime, cobBancoSisprime, cobUniprimeNortePR);

TVizeBancoSisprime::TVizeBancoSisprime(TVizeBanco* AOwner)
    : TVizeBancoFamiliaBradesco(AOwner, u"sisprime", u"Identidade", true) {}

// The digit is taken over the carteira followed by the nosso número, in that order and as stored.
// No padding is done here, so both must already have the widths the calculation expects.
QString TVizeBancoSisprime::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + ATitulo->NossoNumero());
}

// Returns four characters, instruction then days. With Instrucao1 blank, calendar-day protest and
// a protest date 10 days after the due date, the result is "0110"; with neither protest nor
// negativação days it is "0300".
QString TVizeBancoSisprime::InstrucaoProtestoNegativacao(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    // Blank, non-numeric and zero all give 0, which means the instruction is worked out from the
    // title. Protest wins over negativação when both have days.
    int instrucao = StrToIntDef(t.Instrucao1.trimmed(), 0);
    if (instrucao == 0) {
        if (t.DiasDeProtesto() > 0)
            instrucao = t.TipoDiasProtesto() == diUteis ? 2 : 1;
        else
            instrucao = t.DiasDeNegativacao() > 0 ? 7 : 3;
    }
    const QDate vencimento = t.Vencimento();
    qint64 dias = 0;
    switch (instrucao) {
    case 1:
        // Calendar days, negative when the protest date comes before the due date. A missing date
        // gives 0, and both cases are then refused by the range check.
        dias = t.DataProtesto().isValid() ? vencimento.daysTo(t.DataProtesto()) : 0;
        break;
    case 2:
        dias = vencimento.isValid() && t.DataProtesto().isValid()
                   ? DiasUteisEntre(vencimento, t.DataProtesto())
                   : 0;
        break;
    case 7:
        dias = t.DataNegativacao().isValid() ? vencimento.daysTo(t.DataNegativacao()) : 0;
        break;
    case 3:
    case 99:
        break;
    // Any other number in Instrucao1 is replaced by 0 and leaves dias at 0, so "06" is sent as
    // "0000" without an exception.
    default:
        instrucao = 0;
        break;
    }
    // Both limits are allowed: 5 and 55 pass, 4 and 56 raise. Instructions 3, 99 and 0 carry no
    // days and skip the check.
    if ((instrucao == 1 || instrucao == 2 || instrucao == 7) && (dias < 5 || dias > 55))
        throw qelt::Exception(
            u"O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"_s);
    return CampoZ(instrucao, 2) + CampoZ(dias, 2);
}

void TVizeBancoSisprime::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    QString nosso, digito;
    // Fills nosso and digito, which the field chain below reads, so it has to run first.
    NossoNumeroRemessa400(ATitulo, nosso, digito);
    const QDate desconto = t.DataDesconto;

    TRegistroCNAB d(RegistroDaPasta(u"DetalheSisprime400"), Fontes(ATitulo));
    // The fine goes out in hundredths, so 2.5 percent becomes 250. InstrucaoProtestoNegativacao
    // can raise inside this chain, and as nothing has been appended by then, aRemessa stays
    // unchanged.
    d.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.valor", RoundHalfEven(t.PercentualMulta * 100))
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Campo(u"emissao.responsavel", t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s)
        .Campo(u"movimento", OcorrenciasBradesco::CodigoRemessa(t.OcorrenciaOriginal.Tipo, false))
        .Campo(u"titulo.especie",
               OcorrenciasBradesco::Especie(u"sisprime", u"kEspeciesSisprime", t.EspecieDoc.trimmed(),
                                            t.EspecieDoc.trimmed()))
        .Campo(u"protesto.instrucao", InstrucaoProtestoNegativacao(ATitulo))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    // Taken before the detail is appended, so the message can be numbered from it. With one line
    // already present the detail is 2 and the message is antes + 2 = 3.
    const qsizetype antes = aRemessa.size();
    aRemessa.append(MaiusculasAZ(d.Texto()));
    // The message record exists only when the title has texts. It takes the first four; missing
    // ones are written empty through value, and further ones are not sent.
    if (!t.Mensagem.isEmpty()) {
        TRegistroCNAB m(RegistroDaPasta(u"MensagensSisprime400"));
        for (int i = 0; i < 4; ++i)
            m.Campo(QStringLiteral("mensagem.%1").arg(i + 1), t.Mensagem.value(i));
        m.Campo(u"registro.sequencia", qint64(antes + 2));
        aRemessa.append(MaiusculasAZ(m.Texto()));
    }
}

void TVizeBancoSisprime::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    LerCedenteRetorno400(ARetorno, Cedente().Convenio, true);
}

void TVizeBancoSisprime::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    // blanks are zero, kept as read
    const auto estrito = [](QString& texto) { return texto.trimmed().isEmpty() ? 0 : InteiroEstrito(texto); };
    // Kept in a named, non-const string because the lambda takes its text by non-const reference
    // and could not bind to the temporary from toString.
    QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    LerMotivos400(ALinha, *ATitulo, estrito(ocorrencia), estrito, Posicao(u"Retorno400", u"protesto.aceite"),
                  Posicao(u"Retorno400", u"motivos"));
}

} // namespace qelt::collection
