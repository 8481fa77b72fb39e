#include "collection/banks/ailos/BancoAilos.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoAilos, cobBancoCECRED, cobBancoAilos);

namespace {

// A strict whole number of the digits of a text, as the layout's conversions stop on one
// that has none.
qint64 InteiroDigitosAilos(const QString& texto) {
    bool ok = false;
    const qint64 valor = OnlyNumber(texto).toLongLong(&ok);
    if (!ok) throw qelt::Exception(u"'%1' não é um número inteiro válido"_s.arg(OnlyNumber(texto)));
    return valor;
}

} // namespace

TVizeBancoAilos::TVizeBancoAilos(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"ailos") {
    // The readers' positions are the folder's; details of type 7, a 17-digit nosso número in
    // CNAB 400 and a 20-character one in CNAB 240.
    fpLeitura400.tiposDetalhe = u"7"_s;
    fpLeitura400.tamanhoNossoNumero = 17;
    fpLeitura240.totaisLoteDaCarteira = true; // its manual: the portfolio's position
    fpLeitura240.motivoZeroConta = true;
    fpLeitura240.tamanhoNossoNumero = 20;
}

QString TVizeBancoAilos::CodigoProtestoNegativacao(TVizeTitulo* ATitulo) {
    const TVizeCodigoNegativacao c = ATitulo->CodigoNegativacao;
    return c == cnProtestarCorrido || c == cnProtestarUteis ? u"1"_s : c == cnNegativar ? u"2"_s : u"3"_s;
}

// The account check digit is not required by this bank.
void TVizeBancoAilos::EhObrigatorioContaDV() {}

int TVizeBancoAilos::CalcularTamMaximoNossoNumero(const QString&, const QString&, const QString&) {
    if (Cedente().Conta().isEmpty())
        throw qelt::Exception(u"Banco Cecred requer que a Conta seja informada."_s);
    fpTamanhoMaximoNossoNum = 17;
    return 17;
}

QString TVizeBancoAilos::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString conta = PadLeft(QString::number(InteiroDigitosAilos(c.Conta() + c.ContaDigito)), 8, u'0');
    const QString sequencia = PadLeft(QString::number(InteiroDigitosAilos(ATitulo->NossoNumero())), 9, u'0');
    return conta.left(8) + sequencia.left(9);
}

QString TVizeBancoAilos::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString numero = MontarCampoNossoNumero(ATitulo);
    int soma = 0;
    int peso = 9;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += (numero[i].unicode() - u'0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return QString::number(resto < 10 ? resto : 1);
}

QString TVizeBancoAilos::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    bool ok = false;
    const qint64 conta = c.Conta().toLongLong(&ok);
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + QString::number(ok ? conta : 0) + u'-' +
           c.ContaDigito;
}

QString TVizeBancoAilos::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // Lenient: 0 when the digits do not make a number.
    const auto numero = [](const QString& texto, int tamanho) {
        return PadLeft(QString::number(StrToInt64Def(OnlyNumber(texto), 0)), tamanho, u'0');
    };
    return numero(c.Convenio, 6) + numero(c.Conta() + c.ContaDigito, 8) + numero(ATitulo->NossoNumero(), 9) +
           PadRight(ATitulo->Carteira(), fpTamanhoCarteira, u'0');
}

// The code tables are data in the folder's "textos.tsv", one of each per layout.
QStringView TVizeBancoAilos::TabelaDoLayout(QStringView tabela240, QStringView tabela400) const {
    return VIZeBoleto().LayoutRemessa == c240 ? tabela240 : tabela400;
}

} // namespace qelt::collection
