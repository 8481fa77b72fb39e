// Banco Mercantil: identity, the nosso-número block with its check digit, bar code, printed
// fields, return codes and the CNAB 400 remittance.
#include "collection/banks/mercantil/BancoMercantil.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Builds Mercantil's bar code, printed fields and CNAB 400 records around one block of agency,
// modalidade, carteira, nosso número and check digit. The block goes whole into the bar code and
// the remittance, while the printed field drops the agency. A change to its width or order
// therefore reaches all three. The records start from stored descriptions, and the methods here
// fill in what depends on the title or the cedente.
QELT_REGISTRAR_BANCO(TVizeBancoMercantil, cobBancoMercantil);

TVizeBancoMercantil::TVizeBancoMercantil(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"mercantil") {}

// A modalidade that does not have two characters once trimmed, an empty one included, is replaced
// by 22.
QString TVizeBancoMercantil::Modalidade() const {
    const QString& modalidade = Cedente().Modalidade;
    return modalidade.trimmed().size() == 2 ? modalidade : u"22"_s;
}

QString TVizeBancoMercantil::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo11(fpModulo, Cedente().Agencia() + Modalidade() + ATitulo->Carteira() +
                                               PadRight(ATitulo->NossoNumero(), 6, u'0'));
}

QString TVizeBancoMercantil::MontarBlocoNossoNumero(TVizeTitulo* ATitulo) {
    return PadRight(Cedente().Agencia(), 4, u'0') + Modalidade() + ATitulo->Carteira() +
           PadRight(ATitulo->NossoNumero(), 6, u'0') + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoMercantil::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    // Skips the four positions of the agency and keeps 2 + 2 + 6 + 1 = 11: modalidade, carteira,
    // nosso número and digit.
    return MontarBlocoNossoNumero(ATitulo).mid(4, 11);
}

QString TVizeBancoMercantil::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TVizeBancoMercantil::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // The free field has 25 positions: the block's 15, nine for the cedente's code, and a last one
    // that is 0 when the title has a discount and 2 when it has none.
    const QString campoLivre = MontarBlocoNossoNumero(ATitulo) + PadRight(c.CodigoCedente, 9, u'0') +
                               (ATitulo->ValorDesconto > 0 ? u"0"_s : u"2"_s);
    const QString codigo = QString::number(fpNumero) + u'9' +
                           FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    // The general digit is calculated over the 43 positions without it (3 + 1 + 4 + 10 + 25) and
    // then inserted as the fifth, which gives the standard 44.
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

void TVizeBancoMercantil::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderMercantil400"), Fontes(nullptr, NumeroRemessa));
    registro.Campo(u"agencia", OnlyNumber(Cedente().Agencia()).left(4));
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoMercantil::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB registro(RegistroDaPasta(u"DetalheMercantil400"), Fontes(ATitulo));
    registro.Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"092"_s : u"000"_s)
        .Valor(u"multa.percentual", t.PercentualMulta)
        .Data(u"multa.data", t.Vencimento().addDays(1))
        .Campo(u"titulo.nosso_numero", MontarBlocoNossoNumero(ATitulo))
        .Valor(u"titulo.valor_controle", t.ValorDocumento())
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"mercantil", u"ComandoMercantil", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.aceite", t.Aceite == atSim ? u"S"_s : u"N"_s)
        .Campo(u"instrucao1", t.Instrucao1.left(2))
        .Campo(u"instrucao2", t.Instrucao2.left(2))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", t.DataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", Comum::CodigoPessoa(s.Pessoa))
        .Campo(u"sacado.endereco", s.Logradouro + s.Numero)
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    // The sequence was taken as size + 1 before this append, so with only the header in the list
    // the first title is record 2.
    aRemessa.append(registro.TextoMaiusculo());
}

} // namespace qelt::collection
