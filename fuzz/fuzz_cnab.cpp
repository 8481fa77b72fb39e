// CNAB 240 and 400 returns through every registered bank layout: the component's reading
// (file checks, bank choice, the layout's reader) and the layout's own reader fed the
// checked lines directly, in both layouts. The bank is the one the file's header names
// when one is registered (the input's length picks among banks sharing a number, so the
// tests' bank files seed their own banks), any registered bank otherwise.
#include "FuzzComum.h"
#include "collection/Banco.h"
#include "collection/BancoClass.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/ConferenciaRetorno.h"

#include <QBuffer>
#include <vector>

using namespace qelt::collection;

namespace {

struct TBancoRegistrado {
    TVizeTipoCobranca tipo;
    int numero, correspondente;
};

const std::vector<TBancoRegistrado>& Bancos() {
    static const std::vector<TBancoRegistrado> bancos = [] {
        std::vector<TBancoRegistrado> lista;
        for (int i = 1; i < TipoCobrancaCount; ++i) {
            const auto tipo = TVizeTipoCobranca(i);
            if (!TVizeBancoFactory::Registrado(tipo)) continue;
            TVizeBoleto boleto;
            boleto.Banco().SetTipoCobranca(tipo);
            lista.push_back({tipo, boleto.Banco().Numero(), boleto.Banco().NumeroCorrespondente()});
        }
        return lista;
    }();
    return bancos;
}

TVizeTipoCobranca EscolherBanco(const QByteArray& bytes) {
    const auto& bancos = Bancos();
    const bool cnab400 = bytes.startsWith("02RETORNO");
    const int numero = (cnab400 ? bytes.mid(76, 3) : bytes.left(3)).toInt();
    std::vector<TVizeTipoCobranca> doNumero;
    for (const auto& b : bancos)
        if (numero > 0 && (b.numero == numero || b.correspondente == numero)) doNumero.push_back(b.tipo);
    if (!doNumero.empty()) return doNumero[size_t(bytes.size()) % doNumero.size()];
    return bancos[size_t(bytes.size()) % bancos.size()].tipo;
}

void Ler(TVizeTipoCobranca tipo, bool leCedente, QByteArray bytes) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LeCedenteRetorno = leCedente;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        boleto.LerRetorno(&buffer);
    } catch (const qelt::Exception&) {
    }
}

// The layout's reader on lines that passed the file checks, past the component's bank check.
void LerPeloLayout(TVizeTipoCobranca tipo, const QByteArray& bytes) {
    TVizeBoleto boleto;
    boleto.Banco().SetTipoCobranca(tipo);
    boleto.LeCedenteRetorno = true;
    try {
        QStringList linhas = LinhasConferidasRetorno(bytes, QString());
        if (linhas.isEmpty()) return;
        if (linhas.first().size() == 240) {
            boleto.LayoutRemessa = c240;
            boleto.Banco().LerRetorno240(linhas);
        } else if (linhas.first().size() == 400) {
            boleto.LayoutRemessa = c400;
            boleto.Banco().LerRetorno400(linhas);
        }
    } catch (const qelt::Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    const TVizeTipoCobranca tipo = EscolherBanco(bytes);
    Ler(tipo, false, bytes);
    Ler(tipo, true, bytes);
    LerPeloLayout(tipo, bytes);
    return 0;
}
