/*
 * Adapts the Unicred RS class to another bank's free field and CNAB 400 detail. Everything not
 * overridden, such as the CNAB 240 segments and the code tables under the "UnicredRS" prefix,
 * stays inherited. The detail starts from DetalheUnicred400 and then receives this layout's own
 * fields.
 */
#include "collection/banks/unicred/BancoUnicredSC.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoUnicredSC, cobUnicredSC);

TVizeBancoUnicredSC::TVizeBancoUnicredSC(TVizeBanco* AOwner) : TVizeBancoUnicredRS(AOwner, u"IdentidadeSC") {}

QString TVizeBancoUnicredSC::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    NumeracaoBradesco::TCampoLivre campos;
    campos.agencia = OnlyNumber(c.Agencia());
    // Skips the first of three characters: "009" gives "09".
    campos.carteira = ATitulo->Carteira().mid(1, 2);
    campos.nossoNumero = ATitulo->NossoNumero();
    campos.conta = c.Conta();
    return NumeracaoBradesco::CampoLivre(campos);
}

QString TVizeBancoUnicredSC::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const QString especie = ATitulo->EspecieDoc.trimmed();
    // A kind without an entry gives a null pointer, and the trimmed kind is then sent as it
    // stands.
    const char* codigo = TextosDados::TextoDoCodigo(u"unicred", u"EspeciesSC", especie);
    return codigo ? QString::fromLatin1(codigo) : especie;
}

void TVizeBancoUnicredSC::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const bool multa = t.PercentualMulta > 0;

    TRegistroCNAB detalhe = DetalheUnicred400(u"DetalheSC400", ATitulo, aRemessa.size() + 1);
    // The fine is sent as a rate whatever the title's fine code: 2% gives "2" and "0200", no fine
    // gives "0" and "0000".
    detalhe.Campo(u"multa.codigo", multa ? u"2"_s : u"0"_s)
        .Campo(u"multa.valor", multa ? CampoValor(t.PercentualMulta, 4) : u"0000"_s)
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"instrucoes", MontarInstrucoesProtesto400(ATitulo))
        .Data(u"desconto.data", t.DataDesconto)
        .Campo(u"mensagem", t.Mensagem.value(0));
    aRemessa.append(MaiusculasAZ(detalhe.Texto()));

    // As in the RS detail, the size passed is the number of the line just appended.
    const QString mensagem = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(MaiusculasAZ(mensagem));
}

} // namespace qelt::collection
