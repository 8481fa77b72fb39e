// Banese: identity, check digit, ASBACE key, bar code, printed fields and the CNAB 400
// remittance.
#include "collection/banks/banese/BancoBanese.h"
#include "collection/TextosDados.h"
#include "collection/banks/DetalheASBACE400.h"
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBanese, cobBanese);

namespace {

QString ContaBanese(const TVizeCedente& c) {
    return PadLeft(OnlyNumber(c.Conta().trimmed().left(11)), 11, u'0');
}

} // namespace

TVizeBancoBanese::TVizeBancoBanese(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"banese") {}

QString TVizeBancoBanese::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString texto = PadLeft(Cedente().Agencia(), 3, u'0') + ATitulo->NossoNumero().right(8);
    int soma = 0, peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        soma += InteiroEstrito(texto.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? u"0"_s : QString::number(11 - resto);
}

QString TVizeBancoBanese::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    bool ok = false;
    const int valor =
        (ATitulo->NossoNumero().trimmed() + CalcularDigitoVerificador(ATitulo).trimmed()).toInt(&ok);
    return PadLeft(QString::number(ok ? valor : 0), fpTamanhoMaximoNossoNum, u'0')
        .left(fpTamanhoMaximoNossoNum);
}

QString TVizeBancoBanese::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'/' + CampoZ(StrToInt64Def(c.Conta().trimmed(), 0), 8) + c.ContaDigito;
}

QString TVizeBancoBanese::CalcularCampoASBACE(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString conta =
        (CampoZ(StrToInt64Def(c.Conta().trimmed(), 0), 8) + c.ContaDigito).trimmed().left(fpTamanhoConta);
    const QString chave =
        (c.Agencia().trimmed() + conta.trimmed() + MontarCampoNossoNumero(ATitulo).trimmed() + u"047"_s)
            .left(23);
    return chave + TVizeBanrisul::CalculaDigitosChaveASBACE(chave);
}

QString TVizeBancoBanese::ASBACE() const {
    if (fASBACE.isEmpty()) return {};
    QStringList grupos;
    for (int i = 0; i < 24; i += 4)
        grupos << fASBACE.mid(i, 4);
    grupos << fASBACE.mid(24, 1);
    return grupos.join(u' ');
}

QString TVizeBancoBanese::CodigoLiquidacao_Descricao(int CodLiquidacao) {
    return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(u"banese", u"Canais"), CodLiquidacao));
}

QString TVizeBancoBanese::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    fASBACE = CalcularCampoASBACE(ATitulo);
    return fASBACE;
}

void TVizeBancoBanese::GerarRegistroHeader400(int, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderBanese400"), Fontes());
    registro.Campo(u"conta", ContaBanese(Cedente()));
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBanese::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TCamposDetalheASBACE400 campos = CamposDetalheASBACE400(t, c);

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheBanese400"), Fontes(ATitulo));
    registro.Campo(u"conta", ContaBanese(c))
        .Campo(u"titulo.nosso_numero", t.NossoNumero().right(8) + CalcularDigitoVerificador(ATitulo))
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"1"_s : u"0"_s)
        .Campo(u"multa.percentual", qRound64(t.PercentualMulta * 100))
        .Campo(u"avalista.tipo_inscricao", campos.tipoAvalista)
        .Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"banese", u"ComandoBanese400", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"agencia_cobradora", campos.emiteCliente ? u"00501"_s : u"00000"_s)
        .Campo(u"titulo.especie", campos.emiteCliente ? u"01"_s : u"21"_s)
        .Campo(u"instrucoes", campos.instrucoes)
        .Campo(u"juros.codigo", t.ValorMoraJuros > 0 ? u"0"_s : u"9"_s)
        .Campo(u"juros.valor", qRound64(t.ValorMoraJuros * 100))
        .Campo(u"desconto.data", campos.dataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", s.Logradouro + s.Numero)
        .Campo(u"mensagem.1", t.Mensagem.value(0))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

} // namespace qelt::collection
