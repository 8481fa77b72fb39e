// Banco do Brasil code tables: occurrence codes both ways, their texts, remittance
// commands and motive texts, each in its CNAB 240 and CNAB 400 form.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/brasil/BancoBrasil.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString OutrosMotivos(int motivo) {
    return CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

QString Motivo240(TVizeTipoOcorrencia tipo, int motivo) {
    const TTabelaMotivos& motivos = TextosDados::Motivos(u"brasil", u"Motivos240");
    const QString texto = motivos.Trata(tipo) ? motivos.Texto(tipo, motivo) : OutrosMotivos(motivo);
    const QString segundo = TextosDados::Motivos(u"brasil", u"Motivos240.Segundo").Texto(tipo, motivo);
    return segundo.isEmpty() ? texto : segundo;
}

QString Motivo400(TVizeTipoOcorrencia tipo, int motivo) {
    const TTabelaMotivos& motivos = TextosDados::Motivos(u"brasil", u"Motivos400");
    return motivos.Trata(tipo) ? motivos.Texto(tipo, motivo) : OutrosMotivos(motivo);
}

} // namespace

// Each layout's codes take the place of the common ones (the code-to-type tables list the
// layout's rows before the common ones).
const TTabelaOcorrencias* TVizeBancoBrasil::TabelaOcorrencias() const {
    return VIZeBoleto().LayoutRemessa == c240
               ? &TextosDados::Ocorrencias(u"brasil", u"kTipoCod240", u"febraban:BancoBrasilOcorrencias240",
                                           2, toRetornoOutrasOcorrencias, u"kCodTipo240")
               : &TextosDados::Ocorrencias(u"brasil", u"kTipoCod400", u"febraban:BancoBrasilOcorrencias400",
                                           2, toRetornoOutrasOcorrencias, u"kCodTipo400");
}

TVizeTipoOcorrencia TVizeBancoBrasil::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"brasil", u"kRemessa", CodOcorrencia, toRemessaRegistrar);
}

QString TVizeBancoBrasil::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return VIZeBoleto().LayoutRemessa == c240 ? Motivo240(TipoOcorrencia, CodMotivo)
                                              : Motivo400(TipoOcorrencia, CodMotivo);
}

const char* TVizeBancoBrasil::CodigoEspecie(QStringView tabela, const QString& especie) {
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"brasil", tabela))
        if (especie.compare(QLatin1StringView(l[0]), Qt::CaseInsensitive) == 0) return l[1];
    return nullptr;
}

} // namespace qelt::collection
