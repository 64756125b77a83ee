// placeholder: the install tests are being written
