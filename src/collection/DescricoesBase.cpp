#include "collection/DescricoesBase.h"

#include "collection/DescricoesDados.h"

#include <algorithm>

namespace qelt::collection::DescricoesBase {

using F = TFormatoCampo;

namespace {

const TDescricaoRegistro& Febraban(QStringView chave) {
    return DescricoesDados::Registro(u"febraban", chave);
}

} // namespace

std::vector<TCampoCNAB> Junto(std::vector<TCampoCNAB> a, std::initializer_list<TCampoCNAB> b) {
    a.insert(a.end(), b);
    return a;
}

std::vector<TCampoCNAB> SegmentoDoBanco240(const char* banco, const char* segmento,
                                           std::initializer_list<TCampoCNAB> resto) {
    const std::vector<TCampoCNAB>& p = Febraban(u"SegmentoP").Campos();
    std::vector<TCampoCNAB> inicio(p.begin(), p.begin() + 7); // up to the movement code
    if (banco) inicio[0] = TCampoCNAB{1, 3, F::K, "banco", banco};
    inicio[4].constante = segmento;
    return Junto(std::move(inicio), resto);
}

std::vector<TCampoCNAB> Segmento240(const char* segmento, std::initializer_list<TCampoCNAB> resto) {
    return SegmentoDoBanco240(nullptr, segmento, resto);
}

std::vector<TCampoCNAB> ComDiferencas(const std::vector<TCampoCNAB>& padrao,
                                      std::initializer_list<TCampoCNAB> diferencas) {
    return ComDiferencas(padrao, std::vector<TCampoCNAB>(diferencas));
}

std::vector<TCampoCNAB> ComDiferencas(const std::vector<TCampoCNAB>& padrao,
                                      const std::vector<TCampoCNAB>& diferencas) {
    std::vector<TCampoCNAB> campos(diferencas);
    for (const TCampoCNAB& c : padrao)
        if (std::none_of(diferencas.begin(), diferencas.end(),
                         [&c](const TCampoCNAB& d) { return d.de <= c.ate && c.de <= d.ate; }))
            campos.push_back(c);
    std::sort(campos.begin(), campos.end(),
              [](const TCampoCNAB& a, const TCampoCNAB& b) { return a.de < b.de; });
    return campos;
}

std::vector<TCampoCNAB> RegistroFebraban240(TRegistroFebraban registro,
                                            std::initializer_list<TCampoCNAB> diferencas) {
    static const char16_t* const kNomes[] = {u"HeaderArquivo", u"HeaderLote", u"TrailerLote",
                                             u"TrailerArquivo"};
    return ComDiferencas(Febraban(kNomes[int(registro)]).Campos(), diferencas);
}

std::vector<TCampoCNAB> SegmentoFebraban240(const char* segmento,
                                            std::initializer_list<TCampoCNAB> diferencas, const char* banco) {
    const QString nome = u"Segmento"_qs + QLatin1Char(segmento[0]);
    const std::vector<TCampoCNAB>& padrao = Febraban(nome).Campos();
    std::vector<TCampoCNAB> campos = SegmentoDoBanco240(banco, segmento);
    const std::vector<TCampoCNAB> resto =
        ComDiferencas(std::vector<TCampoCNAB>(padrao.begin() + 7, padrao.end()), diferencas);
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

const TDescricaoRegistro& Header400() {
    return Febraban(u"Header400");
}
const TDescricaoRegistro& Trailer400() {
    return Febraban(u"Trailer400");
}
const TDescricaoRegistro& Mensagens400() {
    return Febraban(u"Mensagens400");
}
const TDescricaoRegistro& HeaderArquivo240() {
    return Febraban(u"HeaderArquivo240");
}
const TDescricaoRegistro& HeaderLote240() {
    return Febraban(u"HeaderLote240");
}
const TDescricaoRegistro& TrailerLote240() {
    return Febraban(u"TrailerLote240");
}
const TDescricaoRegistro& TrailerArquivo240() {
    return Febraban(u"TrailerArquivo240");
}

QList<const TDescricaoRegistro*> Todas() {
    return DescricoesDados::Lista(u"febraban", u"Todas");
}

} // namespace qelt::collection::DescricoesBase
