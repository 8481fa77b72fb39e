// Banco do Brasil return files on the engine's readers: CNAB 240 (segments T and U) and
// CNAB 400 (convênio of up to 6 digits, detail "1"; 7-digit convênio, detail "7").
#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"

#include <QScopeGuard>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// The nosso número of a segment T: the part of its 20 characters the convênio's class gives.
QStringView TVizeBancoBrasil::LerNossoNumeroRetorno240(const QString& Convenio, const QString&,
                                                       const QString& ALinha) {
    // The number follows the convênio inside the field, so the convênio's length gives the start:
    // with 7 digits, "12345670000000015" yields "0000000015". The case of 6 digits with 17 filled
    // characters must come before the general one for up to 6, which would take just five digits.
    // Other lengths return the whole field.
    const qsizetype tamanho = Convenio.trimmed().size();
    const QStringView nosso = Ler(ALinha, u"RetornoT", u"titulo.nosso_numero");
    if (tamanho == 6 && nosso.trimmed().size() == 17) return nosso.first(17);
    if (tamanho <= 4) return nosso.mid(4, 7);
    if (tamanho <= 6) return nosso.mid(6, 5);
    if (tamanho == 7) return nosso.mid(7, 10);
    return nosso;
}

// The result is a view, not a copy, so the line must outlive it.
QStringView TVizeBancoBrasil::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    return LerNossoNumeroRetorno240(Cedente().Convenio, ATitulo->Carteira(), ALinha);
}

// "A1" to "A9" are the bank's alphanumeric motives, filed as 101 to 109.
int TVizeBancoBrasil::NumeroMotivoRetorno(const QString& motivo) {
    // The size is tested before the characters are indexed. "A5" gives 105, while "05" falls
    // through and gives 5.
    if (motivo.size() == 2 && motivo[0] == u'A' && motivo[1] >= u'1' && motivo[1] <= u'9')
        return 100 + motivo[1].digitValue();
    return StrToIntDef(motivo, 0);
}

void TVizeBancoBrasil::LerRetorno240(QStringList& ARetorno) {
    // A CNAB 240 return states the 17-digit nosso número whatever the carteira.
    fLendoRetorno240 = true;
    // The guard clears the flag on every way out, including an exception from the base reader. It
    // needs a name, since an unnamed one would run at once.
    const auto lido = qScopeGuard([this] { fLendoRetorno240 = false; });
    TVizeBancoClass::LerRetorno240(ARetorno);
}

void TVizeBancoBrasil::LerRetorno400(QStringList& ARetorno) {
    const QString header = ARetorno.value(0);
    TVizeCedente& cedente = Cedente();
    // The convênio must be settled before the layout is chosen below, because its length decides
    // the variant. A 6-digit field of zeros or blanks means the number is in the 7-digit field.
    if (VIZeBoleto().LeCedenteRetorno) {
        const QString convenio6 = Ler(header, u"RetornoHeader400", u"cedente.convenio").trimmed().toString();
        cedente.Convenio = StrToInt64Def(convenio6, 0) != 0
                               ? convenio6
                               : Ler(header, u"RetornoHeader400", u"cedente.convenio7").toString();
    }
    // A 7-digit convênio's details are of type 7, with their own positions.
    TLeitura400 l = LeituraDaTabela400();
    if (cedente.Convenio.trimmed().size() < 7) {
        // The variant set here is what NossoNumeroRetorno400 and LerDetalheRetorno400 later use to
        // pick their positions.
        l.variante = 6;
        l.tamanhoNossoNumero = 11;
    } else {
        l.variante = 7;
        l.tiposDetalhe = u"17"_s;
        l.seuNumero = Posicao(u"Retorno400.7", u"titulo.seu_numero");
        l.convenio = Posicao(u"RetornoHeader400", u"cedente.convenio7");
        l.tamanhoNossoNumero = 20;
    }
    LerRetorno400Com(ARetorno, l);
}

QStringView TVizeBancoBrasil::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                    const TLeitura400& leitura) {
    if (leitura.variante == 7) return Ler(ALinha, u"Retorno400.7", u"titulo.nosso_numero");
    // The number's last digits of the 11, by the maximum size of its carteira.
    const QStringView nosso = Ler(ALinha, u"Retorno400", u"titulo.nosso_numero");
    const int maximo = CalcularTamMaximoNossoNumero(ATitulo->Carteira());
    // A maximum of 11 takes the whole field, 7 starts at offset 4 and the rest take five digits
    // from offset 6.
    const int digitos = maximo == 11 ? 11 : maximo == 7 ? 7 : 5;
    return nosso.mid(11 - digitos, digitos);
}

void TVizeBancoBrasil::LerDetalheRetorno400(const QString& linha, TVizeTitulo* ATitulo,
                                            const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const bool convenio7 = leitura.variante == 7;
    const QStringView registro = convenio7 ? u"Retorno400.7" : u"Retorno400";
    const int lido = NumeroDoisDigitos(linha, leitura.ocorrencia.pos);
    const QString ocorrencia = Ler(linha, registro, u"ocorrencia").toString();
    // The direct two-digit reading is tried first; a negative result falls back to the text, and
    // text that is no number gives 0.
    const int codigo = lido >= 0 ? lido : StrToIntDef(ocorrencia, 0);
    // The title's occurrence type must already be set when this method runs; the settlement
    // description is taken from it.
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
        // The 7-digit layout keeps the code as read, "05", while the other writes the number, "5".
        t.CodigoLiquidacao = convenio7 ? ocorrencia : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(tipo);
    }
    const QString motivo = Ler(linha, registro, u"motivo").toString();
    const int digitos = NumeroDoisDigitos(linha, Posicao(registro, u"motivo").pos);
    // Both layouts take motives for codes 2 to 10. Above those, the 7-digit one accepts just 85
    // and 86, the other 85 and anything higher.
    if ((codigo >= 2 && codigo <= 10) || (convenio7 ? codigo == 85 || codigo == 86 : codigo >= 85)) {
        const int numero = digitos >= 0 ? digitos
                           : convenio7  ? StrToIntDef(motivo, 0)
                                        : InteiroEstrito(motivo);
        AdicionarMotivo(t, motivo, numero);
    }
    // Only a type 7 line changes the characteristic; another type leaves the title's own. A
    // missing or unlisted character becomes tcSimples.
    if (convenio7 && !linha.isEmpty() && linha[0] == u'7') {
        const QStringView carac = Ler(linha, registro, u"titulo.caracteristica");
        const QChar c = carac.isEmpty() ? QChar() : carac[0];
        t.CaracTitulo = c == u'2'   ? tcVinculada
                        : c == u'4' ? tcDescontada
                        : c == u'7' ? tcDiretaEspecial
                        : c == u'8' ? tcVendor
                                    : tcSimples;
    }
}

} // namespace qelt::collection
