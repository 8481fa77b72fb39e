#!/usr/bin/python3
"""Loopback FTPS server of the backup and update tests: explicit TLS required on the
control and data channels. Arguments: folder, certificate, key, user, password.
Prints the port, then serves until killed."""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer



class DadosTLS(TLS_DTPHandler):
    # libcurl opens the passive data connection's TLS session before it sends STOR; the
    # stock handler closes a data connection that speaks before a transfer command.
    def readable(self):
        if self._ssl_accepting:
            return True
        if not self.receive and not self._initialized:
            return False
        return super().readable()


pasta, cert, chave, usuario, senha = sys.argv[1:6]
autorizador = DummyAuthorizer()
autorizador.add_user(usuario, senha, pasta, perm="elradfmwMT")
TLS_FTPHandler.certfile = cert
TLS_FTPHandler.keyfile = chave
TLS_FTPHandler.tls_control_required = True
TLS_FTPHandler.tls_data_required = True
TLS_FTPHandler.authorizer = autorizador
TLS_FTPHandler.dtp_handler = DadosTLS
TLS_FTPHandler.banner = "teste"
servidor = FTPServer(("127.0.0.1", 0), TLS_FTPHandler)
print(servidor.address[1], flush=True)
servidor.serve_forever(handle_exit=True)
