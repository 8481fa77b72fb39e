// Bic Banco: Bradesco's bar code with modality and code in the nosso número, CNAB 400 to
// bank 320, return through the generic reader.
#include "collection/banks/bic/BancoBic.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Registers the bank and builds its numbers, bar code field and CNAB 400 title records on top of
// the Bradesco correspondent class. The modality and beneficiary code are cut to shape by small
// helpers, which the printed number, its check digit and the bar code share so that the three
// agree. The remittance uses a different check digit from the printed one. Each title adds two
// lines to the remittance, a detail and a complement, numbered by the length of the list.
QELT_REGISTRAR_BANCO(TVizeBancoBic, cobBicBanco);

namespace {

// Bradesco's motive texts with Bic's codes and wording.
const TTabelaMotivosTexto& MotivosBic() {
    // Built once, on first use, from a local table that starts with Bradesco's motives. The
    // removals come before DefinirDados, so they can't take out the entries Bic defines itself.
    static const TTabelaMotivosTexto tabela([] {
        TTabelaMotivosTexto t = TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos");
        for (auto tipo :
             {toRetornoAbatimentoCancelado, toRetornoAbatimentoConcedido, toRetornoVencimentoAlterado})
            t.RemoverGrupo(tipo);
        TTabelaMotivosTexto::TGrupo& confirmado = t.Grupo(toRetornoRegistroConfirmado);
        // Drops, from the confirmed-registration group alone, motive 76 and those whose code
        // starts with P.
        std::erase_if(confirmado.motivos,
                      [](const TMotivoTexto& m) { return m.codigo.startsWith(u'P') || m.codigo == u"76"; });
        t.DefinirDados(u"bic", u"MotivosProprios");
        return t;
    }());
    return tabela;
}

// Modality characters 2-3 and the beneficiary code as the bar code's 2 and 3 positions take
// them, so that a longer or shorter value never moves the fields after it.
QString ModalidadeBic(const TVizeCedente& c) {
    // Skips the first character: "123" gives "23", "12" gives "20" and an empty modality gives
    // "00".
    return PadRight(c.Modalidade.mid(1, 2), 2, u'0');
}
// A code of "7" becomes "007".
QString CodigoCedenteBic(const TVizeCedente& c) {
    return PadLeft(c.CodigoCedente.trimmed(), 3, u'0');
}

// An empty instruction becomes "00" and "6" becomes "06", so two of them always fill the
// four-digit field.
QString DoisDigitosBic(const QString& valor) {
    return PadLeft(valor.trimmed(), 2, u'0');
}

} // namespace

TVizeBancoBic::TVizeBancoBic(TVizeBanco* AOwner)
    : TVizeBancoCorrespondenteBradesco(AOwner, u"bic", u"Identidade", MotivosBic) {}

// The digit covers the same parts, in the same order, that MontarCampoNossoNumero prints; a change
// to one has to be made in the other.
QString TVizeBancoBic::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + ModalidadeBic(Cedente()) +
                                                CodigoCedenteBic(Cedente()) + ATitulo->NossoNumero());
}

// The remittance's digit leaves out the portfolio and beneficiary code and takes the whole
// modality, so it can differ from the printed digit and must not replace it.
QString TVizeBancoBic::CalcularDigitoVerificadorArquivo(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo11(fpModulo, Cedente().Modalidade + ATitulo->NossoNumero(), 9, u"1");
}

// With portfolio 09, modality "123", code "7" and number 000001, the result is 09/23007000001-
// followed by the digit.
QString TVizeBancoBic::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return ATitulo->Carteira() + u'/' + ModalidadeBic(c) + CodigoCedenteBic(c) + ATitulo->NossoNumero() +
           u'-' + CalcularDigitoVerificador(ATitulo);
}

// The parts around the nosso número take 4+2+2+3+7+1 = 19 positions. The nosso número is not
// padded here, so it must have 6 digits to fill the 25 of the free field.
QString TVizeBancoBic::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // Keeps the last seven characters: "12345678" gives "2345678".
    const QString conta = c.Conta().size() > 7 ? c.Conta().right(7) : c.Conta();
    return PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + PadLeft(ATitulo->Carteira(), 2, u'0') +
           ModalidadeBic(c) + CodigoCedenteBic(c) + ATitulo->NossoNumero() + PadLeft(conta, 7, u'0') + u'0';
}

void TVizeBancoBic::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString digito = CalcularDigitoVerificadorArquivo(ATitulo);
    // When the bank issues the boleto and no number is set yet, the digit is a plain zero instead
    // of one calculated from the modality alone.
    if (c.ResponEmissao != tbCliEmite && t.NossoNumero().isEmpty()) digito = u"0"_s;
    const QString nosso = t.NossoNumero() + digito;
    const QString carteira = PadLeft(t.Carteira().trimmed(), 2, u'0');
    const QString comando =
        TextosDados::CodigoDoTipo(u"bic", u"ComandoBic", t.OcorrenciaOriginal.Tipo, u"01");
    QString instrucoes, dias = u"  "_s;
    // A protest date after the due date wins over command 31 and over the title's own
    // instructions: 5 days later gives "0700" and "05". In the other two cases the days stay
    // blank.
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()) {
        instrucoes = u"0700"_s;
        dias = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    } else if (comando == u"31") {
        instrucoes = u"9999"_s;
    } else {
        instrucoes = DoisDigitosBic(t.Instrucao1) + DoisDigitosBic(t.Instrucao2);
    }
    const QString inscricao = Comum::CodigoPessoa(c.TipoInscricao(), u"  ");
    const QDate desconto = t.DataDesconto;

    // Portfolio 09 is sent as 4 and others by their last digit, so 21 becomes 1. The fine's date
    // is the day after the due date even when there is no fine, which code 3 then tells.
    TRegistroCNAB d(RegistroDaPasta(u"DetalheBic400"), Fontes(ATitulo));
    d.Campo(u"cedente.tipo_inscricao", inscricao)
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.carteira", carteira == u"09" ? u"4"_s : carteira.right(1))
        .Campo(u"movimento", comando)
        .Campo(u"titulo.especie",
               OcorrenciasBradesco::Especie(u"bic", u"kEspeciesBic", t.EspecieDoc.trimmed(), t.EspecieDoc))
        .Campo(u"instrucoes", instrucoes)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, s.Numero))
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"3"_s)
        .Data(u"multa.data", t.Vencimento().addDays(1))
        .Valor(u"multa.valor", t.PercentualMulta)
        .Campo(u"protesto.dias", dias)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));

    // The guarantor's kind comes from the digit count: 14 make a company, 02, and another length a
    // person, 01. A blank document leaves the kind blank.
    const QString avalista = OnlyNumber(s.SacadoAvalista.CNPJCPF);
    const QString tipoAvalista = s.SacadoAvalista.CNPJCPF.trimmed().isEmpty() ? u"  "_s
                                 : avalista.size() == 14                      ? u"02"_s
                                                                              : u"01"_s;
    // Repeats the detail's nosso número and takes the sequence right after it. Both sequences
    // count from the list's size before either line is added.
    TRegistroCNAB r(RegistroDaPasta(u"ComplementoBic400"), Fontes(ATitulo));
    r.Campo(u"cedente.tipo_inscricao", inscricao)
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"avalista.tipo_inscricao", tipoAvalista)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 2));
    // Appended only now, and in this order, so that the lines' places match the sequences written
    // in them: with one line in the list they are 2 and 3.
    aRemessa.append(MaiusculasAZ(d.Texto()));
    aRemessa.append(MaiusculasAZ(r.Texto()));
}

// Number 320 is accepted at once; another number, or an unreadable one, which becomes -1, goes to
// the common check. The list must have at least one line.
void TVizeBancoBic::ConferirBancoRetorno400(const QStringList& ARetorno) {
    // Files of Bic Banco carry its own number: they are the bank's.
    if (StrToIntDef(Ler(ARetorno[0], u"RetornoHeader400", u"banco"), -1) != 320)
        TVizeBancoClass::ConferirBancoRetorno400(ARetorno);
}

} // namespace qelt::collection
