// Banrisul: the CNAB 400 return through the common reader.
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TLeitura400& LeituraBanrisul400() {
    static const TLeitura400 leitura = [] {
        TLeitura400 l;
        l.valorIOF = {};
        l.valorPago = {};
        l.carteira = {108, 1};
        l.liquidacaoBanco = {};
        l.liquidacaoAgencia = {};
        l.tamanhoNossoNumero = 10; // the nosso número and its two digits
        return l;
    }();
    return leitura;
}

} // namespace

void TVizeBanrisul::LerRetorno400(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraBanrisul400());
}

void TVizeBanrisul::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    QString agencia = Copy(header, 27, 4).trimmed();
    QString conta = Copy(header, 31, 9).trimmed();
    if (OnlyNumber(agencia + conta).size() == 12) {
        agencia = PadLeft(Copy(header, 27, 3).trimmed(), 4, u'0');
        conta = Copy(header, 30, 9).trimmed();
    }
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 386, 9), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    if (!boleto.LeCedenteRetorno &&
        (agencia != OnlyNumber(c.Agencia()) || conta != OnlyNumber(c.CodigoCedente)))
        throw qelt::Exception(u"Agência\\Conta do arquivo inválido"_s);
    c.Nome = nome;
    c.SetCNPJCPF(QString());
    c.Convenio.clear();
    c.SetAgencia(agencia);
    c.AgenciaDigito.clear();
    c.SetConta(conta);
    c.ContaDigito.clear();
}

QStringView TVizeBanrisul::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    return CopyView(ALinha, 63, 10);
}

void TVizeBanrisul::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    const int ocorrencia = StrToIntDef(CopyView(ALinha, 109, 2), 0);
    if (ocorrencia != 3 && ocorrencia != 16 && ocorrencia != 18) return;
    for (int i = 0; i < 5; ++i) {
        const QString codigo = Copy(ALinha, 383 + 2 * i, 2);
        if (codigo.isEmpty() || codigo == u"  ") continue;
        ATitulo->MotivoRejeicaoComando.append(codigo);
        ATitulo->DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(ATitulo->OcorrenciaOriginal.Tipo, codigo.trimmed()));
    }
}

} // namespace qelt::collection
