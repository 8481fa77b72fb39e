// Uniprime: check digit, bar code, printed fields, the CNAB 400 remittance (detail with its
// message record) and what its returns read beyond the engine's readers.
#include "collection/banks/uniprime/BancoUniprime.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoUniprime, cobUniprime);

// The folder name given to the base is the same "uniprime" under which this file looks up its code
// tables.
TVizeBancoUniprime::TVizeBancoUniprime(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"uniprime") {
    fpLeitura240.motivoZeroConta = true;
}

// Reads what the last calculation left in fpModulo, so it is meaningful only after one has run.
// Remainder 1 gives "P" whatever DigitoFinal holds; otherwise a DigitoFinal of 7 gives "7".
QString TVizeBancoUniprime::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"P"_s : QString::number(fpModulo.DigitoFinal);
}

// Wallet and number are printed as stored, without padding: "09", "00000000123" and digit P give
// "09/00000000123-P".
QString TVizeBancoUniprime::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

// Joins agency (4), wallet, nosso número, account (7) and a closing zero. Only agency and account
// are padded, so the wallet must already have 2 digits and the number 11 to fill the 25 positions
// of the bar code's free field. Of a longer account the last seven characters are kept: "12345678"
// gives "2345678".
QString TVizeBancoUniprime::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + ATitulo->Carteira() + ATitulo->NossoNumero() +
           PadLeft(c.Conta().right(7), 7, u'0') + u'0';
}

void TVizeBancoUniprime::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;

    // The padded form serves the test for an all-zero number; an empty number also becomes eleven
    // zeros and passes it.
    QString nossoNumero = PadLeft(OnlyNumber(t.NossoNumero()), 11, u'0');
    QString digito;
    if (c.ResponEmissao == tbBancoEmite && nossoNumero == QString(11, u'0')) {
        digito = u"0"_s;
    } else {
        // Outside the bank-issued case the number goes back to the title's own text, and an empty
        // one takes digit "0" without any calculation.
        nossoNumero = t.NossoNumero();
        digito = nossoNumero.isEmpty() ? u"0"_s : CalcularDigitoVerificador(ATitulo);
    }
    const QString comando =
        TextosDados::CodigoDoTipo(u"uniprime", u"ComandoUniprime", t.OcorrenciaOriginal.Tipo, u"01");
    // Null when the table lacks the species; the title's own EspecieDoc is then written unchanged.
    const char* especie = TextosDados::TextoDoCodigo(u"uniprime", u"Especies", t.EspecieDoc.trimmed());
    QString instrucoes;
    // A protest date after the due date wins over everything else: due on the 10th with protest on
    // the 15th gives "0605". Equal or missing dates fall through to the command test and then to
    // the two typed instructions, where a blank one becomes "00".
    if (t.DataProtesto().isValid() && t.Vencimento().isValid() && t.DataProtesto() > t.Vencimento())
        instrucoes = u"06"_s + CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    else if (comando == u"31")
        instrucoes = u"9999"_s;
    else
        instrucoes = PadLeft(t.Instrucao1.trimmed(), 2, u'0') + PadLeft(t.Instrucao2.trimmed(), 2, u'0');
    // Converted to a number, so "09" is handed over as 9 and text that is not numeric as 0.
    const qint64 carteira = StrToInt64Def(t.Carteira().trimmed(), 0);
    const QString dataDesconto = Comum::DataDesde2000(t.DataDesconto);

    TRegistroCNAB detalhe(RegistroDaPasta(u"DetalheUniprime400"), Fontes(ATitulo));
    detalhe.Campo(u"titulo.carteira", carteira)
        .Campo(u"multa.codigo", CodigoMultaRemessa(ATitulo))
        .Valor(u"multa.percentual", t.PercentualMulta)
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Valor(u"desconto.valor_dia", t.ValorDescontoAntDia)
        .Campo(u"boleto.emissao", IdentificacaoEmissaoBoleto(ATitulo))
        .Campo(u"movimento", comando)
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : t.EspecieDoc)
        .Campo(u"instrucoes", instrucoes)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", dataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco",
               s.Logradouro + u' ' + s.Numero + u' ' + s.Bairro + u' ' + s.Cidade + u' ' + s.UF)
        .Campo(u"mensagem.1", t.Mensagem.value(0))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    // Appended before the message record is built, because both take their sequence from the size
    // of the list: with one line already there the detail is 2 and the message 3.
    aRemessa.append(detalhe.TextoMaiusculo());

    // The message record: lines 2 to 5 of the message, only when there are two or more.
    if (t.Mensagem.size() >= 2) {
        TRegistroCNAB mensagem(RegistroDaPasta(u"MensagemUniprime400"), Fontes(ATitulo));
        for (int i = 1; i <= 4; ++i)
            mensagem.Campo(u"mensagem."_s + QString::number(i + 1), t.Mensagem.value(i));
        // Repeats the wallet, number and digit computed for the detail, so both records carry the
        // same title identification.
        mensagem.Campo(u"titulo.carteira", carteira)
            .Campo(u"titulo.nosso_numero", nossoNumero)
            .Campo(u"titulo.nosso_numero.dv", digito)
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(mensagem.TextoMaiusculo());
    }
}

void TVizeBancoUniprime::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    // A two-character code where blanks read "00"; anything else must be a number.
    const auto estrito = [](QString& codigo) {
        // Changes the caller's string as well, so the text and the number returned agree on "00".
        if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
        return InteiroEstrito(codigo);
    };
    QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    // The lambda is used twice: here to convert the occurrence, and handed over so that the
    // motives are read by the same rule. The positions come from the folder's Retorno400 table,
    // which is why the layout argument stays unnamed.
    LerMotivos400(ALinha, *ATitulo, estrito(ocorrencia), estrito,
                  Posicao(u"Retorno400", u"protesto.confirmacao"), Posicao(u"Retorno400", u"motivos"));
}

} // namespace qelt::collection
